/*
 * Offers a reshuffle while canRearange allows it, and leaves or restarts a lost level by resetting
 * the board, unless a win is pending.
 */
#include "shell/lost_menu.h"

#include "shell/menu_manager.h"

#include <QRandomGenerator>

void LostMenu::onShown() {
    Q_EMIT shown();
    rearangeBTN->setVisible(TubeManager::canRearange);
    // The index runs from 0 to 5, and value gives an empty text if the list is shorter.
    if (TubeManager::canRearange)
        lostTextTMP->setText(lostTexts.value(QRandomGenerator::global()->bounded(6)));
}

void LostMenu::MainMenu() {
    if (TubeManager::instance->isWinPending())
        return;
    TubeManager::instance->ResetLevel();
    MenuManager::instance->MainMenu();
}

void LostMenu::RestartLevel() {
    TubeManager* board = TubeManager::instance;
    if (board->isWinPending())
        return;
    board->moveHistory.clear();
    board->ResetLevel();
    board->StartNewGame();
    TubeManager::canRearange = true;
}
