// Between the main menu and the game screen.

#include "shell/audio_manager.h"
#include "shell/menu_manager.h"

void MenuManager::StartLevel() {
    // True from index 999 on, so index 998, shown as "Level 999", is the last that opens.
    if (isGameCompleted()) {
        finishPanel->setVisible(true);
        return;
    }
    gameLevel->setVisible(true);
    mainMenu->setVisible(false);
    AudioManager::instance->ClickSound();
}

void MenuManager::MainMenu() {
    mainMenu->setVisible(true);
    gameLevel->setVisible(false);
    TubeManager::canRearange = true;
    TubeManager::hiddenLevel = false;
    // Play may have changed the score and the level, so both labels are set again here.
    scoreTMP->setNumber(totalScore);
    currentLevelTMP->setText(levelName(currentLevel));
}

QString MenuManager::levelName(int levelIndex) {
    // Widened before adding, so the largest int cannot overflow. Index 0 gives "Level 1".
    return "Level " + QString::number(qint64(levelIndex) + 1);
}
