/*
 * Leaves or restarts the level from the pause panel by resetting the board, unless a win is
 * pending, and keeps the sound icon in step with the shared switch.
 */
#include "shell/pause_menu.h"

#include "shell/audio_manager.h"
#include "shell/menu_manager.h"

void PauseMenu::onShown() {
    AudioManager::instance->showSoundIcon(soundsIMG);
}

void PauseMenu::GiveUp() {
    if (manager->isWinPending())
        return;
    manager->ResetLevel();
    MenuManager::instance->MainMenu();
}

void PauseMenu::Restart() {
    if (manager->isWinPending())
        return;
    manager->ResetLevel();
    manager->StartNewGame();
    TubeManager::canRearange = true;
}

void PauseMenu::ChangeAudio() {
    AudioManager::instance->toggleSound(soundsIMG);
    // SaveGame reads the flag from AudioManager, so the toggle has to come first.
    MenuManager::instance->SaveGame();
}
