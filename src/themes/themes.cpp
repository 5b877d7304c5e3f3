/*
 * Handles the buttons of one theme's card and draws its state. Buying and selecting go through the
 * manager, which switches the current theme, and then through the menu, which saves. The manager
 * calls back into `setCurrent` and `showButtons`, so the cards follow the flags.
 */
#include "themes/themes.h"

#include "shell/audio_manager.h"
#include "shell/menu_manager.h"

void Themes::buyThemeBTN() {
    MenuManager* progress = MenuManager::instance;
    if (progress->coins < themePrice) {
        // A flash still running would turn the price white in the middle of the new one: pressed
        // at 0 and 0.3 seconds, it would end at 0.5 instead of 0.8.
        if (activeCorutine)
            stopAllSequences();
        startSequence(noMoneyError());
        AudioManager::instance->ErrorSound();
        return;
    }

    const auto number = manager->numberOf(themeID);
    if (!number) {
        progress->SaveThemes();
        return;
    }
    // Remembered before the switch, so that a failed save can go back to it. It relies on start-up
    // having made one of the listed themes current.
    const int previous = int(manager->themes.indexOf(manager->currentTheme));
    manager->themes[*number]->bought = true;
    manager->SelectTheme(*number);

    // It is paid for only once it is on disk, so neither a kill nor a failed write costs the
    // player.
    if (progress->SaveThemes()) {
        progress->RemoveCoins(themePrice);
        return;
    }
    // Saved again without it, or the retry of the failed save would give it away.
    manager->themes[*number]->bought = false;
    manager->SelectTheme(previous);
    progress->SaveThemes();
}

void Themes::selectThemeBTN() {
    const auto number = manager->numberOf(themeID);
    if (!bought || !number)
        return;
    manager->SelectTheme(*number);
    MenuManager::instance->SaveThemes();
}

QQmlComponent* Themes::tubeTemplate(int height) const {
    // Every height other than 4 and 5 gets the third template.
    return height == 4 ? tubeSlot : height == 5 ? tubeSlot2 : tubeSlot3;
}

void Themes::setCurrent(bool current) {
    selected = current;
    for (QQuickItem* effect : std::as_const(effects))
        effect->setVisible(current);
}

void Themes::showButtons() const {
    // The mark of the current theme wins over `bought`, so a current theme shows it even if it was
    // never bought.
    const CardButton shown = selected ? CurrentMark : bought ? SelectButton : BuyButton;
    for (const CardButton button : {CurrentMark, SelectButton, BuyButton})
        buttons[button]->setVisible(button == shown);
    if (shown == BuyButton)
        priceLabel->setNumber(themePrice);
}

Sequence Themes::noMoneyError() {
    activeCorutine = true;
    priceLabel->setColor(Qt::red);
    co_await seconds(0.5);
    priceLabel->setColor(Qt::white);
    activeCorutine = false;
}
