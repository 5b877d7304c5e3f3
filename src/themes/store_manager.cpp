/*
 * Brings the balance and the spacing of the offers up to date whenever the shop is shown.
 */
#include "themes/store_manager.h"

#include "board/game_manager.h"

void StoreManager::onShown() {
    showBalance();
    updateSpacing();
}

void StoreManager::updateSpacing() const {
    if (contentSize)
        contentSize->setSpacing(GameManager::noADS ? -250 : 0);
}
