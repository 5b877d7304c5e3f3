#include "themes/store_item.h"

#include "platform/saturating.h"
#include "shell/audio_manager.h"
#include "shell/menu_manager.h"

void StoreItem::BuyItem() {
    MenuManager* progress = MenuManager::instance;
    AudioManager::instance->MoveBlockSound();
    if (progress->coins < itemPrice) {
        AudioManager::instance->ErrorSound();
        return;
    }
    if (itemID != Ability::Undo && itemID != Ability::Reshuffle)
        return;

    // The charges come first, so that the one save that takes the coins also holds them.
    int* charges = progress->chargesOf(itemID);
    *charges = saturatingAdd(*charges, itemCount);
    progress->RemoveCoins(itemPrice);
    manager->showCoinsAnim(-itemPrice);
    AudioManager::instance->PurchaseSound();
}
