/*
 * Leads on from a won level: to a new game, or to the main menu and the finish panel once the game
 * is completed.
 */
#include "shell/win_menu.h"

#include "shell/menu_manager.h"

void WinMenu::NextLevel() {
    if (MenuManager::instance->isGameCompleted()) {
        MainMenu();
        MenuManager::instance->finishPanel->setVisible(true);
        return;
    }
    manager->ResetLevel();
    manager->StartNewGame();
}

void WinMenu::MainMenu() {
    manager->ResetLevel();
    MenuManager::instance->MainMenu();
}
