/*
 * Refreshes the balance label and flashes a signed change of coins beside it. The label reads the
 * menu's current balance, so coins have to change before the popup is asked for.
 */
#include "themes/coin_popup_owner.h"

#include "shell/menu_manager.h"

void CoinPopupOwner::showCoinsAnim(int count) {
    showBalance();
    // Otherwise the earlier popup would hide the new one when its own second ends.
    if (checkStatus)
        stopAllSequences();
    if (!coinsAnimPanel)
        return;

    const bool gained = count >= 1;
    coinsAnimText->setColor(gained ? Qt::green : Qt::red);
    // Widened first, as the lowest int has no positive counterpart in int.
    coinsAnimText->setText((gained ? '+' : '-') + QString::number(std::abs(qint64(count))));
    startSequence(CoinsAnim());
}

void CoinPopupOwner::showBalance() const {
    balanceLabel()->setNumber(MenuManager::instance ? MenuManager::instance->coins : 0);
}

Sequence CoinPopupOwner::CoinsAnim() {
    checkStatus = true;
    coinsAnimPanel->setVisible(true);
    co_await seconds(1);
    coinsAnimPanel->setVisible(false);
    checkStatus = false;
}
