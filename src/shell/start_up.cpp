// From the save files to the main menu.

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/saturating.h"
#include "platform/storage/files.h"
#include "shell/audio_manager.h"
#include "shell/menu_manager.h"
#include "shell/save_manager.h"

namespace {

/// An older file is used as it is.
void noteVersion(int found, int current) {
    // A profile of version 1 against the current 2 is logged; an equal or higher version passes
    // silently.
    if (found < current)
        debugLog::info("old file, needs update");
}

} // namespace

// The profile comes before the themes because selecting a theme reads the `sounds` flag to decide
// whether the music starts. Experiment mode skips the saved profile and level, but not the themes.
// Checking that a file exists keeps a first launch from logging a missing save as an error.
void MenuManager::onStarted() {
    const bool useSavedProgress = !GameManager::instance->experimentMode;
    if (useSavedProgress && files::exists(SaveManager::saveFilePath()))
        loadProfile();
    // Applied after the profile, so that it overrides the saved level. 0 means no override.
    if (testingLevel > 0)
        currentLevel = testingLevel;
    if (addTestingCoins > 0)
        coins = saturatingAdd(coins, addTestingCoins);

    if (files::exists(SaveManager::saveThemesFilePath()))
        loadThemes();
    // `LoadThemes` selects a theme only for a record marked as selected. With no file, a damaged
    // one or no such mark, the first theme is applied, so the list of themes must not be empty.
    if (!themeManager->currentTheme)
        themeManager->SelectTheme(0);

    if (useSavedProgress && files::exists(SaveManager::saveLevelFilePath()))
        loadLevel();

    instance = this;
    showCoins();
    scoreTMP->setNumber(totalScore);
    versionTMP->setText("Version: " + platform().appVersion);
    currentLevelTMP->setText(levelName(currentLevel) +
                             (isGameCompleted() ? " <color=green>(Completed)</color>" : ""));
    AudioManager::instance->AudioStartUP();
}

// Without a usable record it returns before touching a field, so the menu, the audio flags and
// `noADS` keep the values they had.
void MenuManager::loadProfile() {
    const auto profile = SaveManager::LoadGame();
    if (!profile)
        return;
    debugLog::info(SaveManager::saveFilePath());
    noteVersion(profile->fileVersion, SaveManager::currentProfileDataVersion);

    totalScore = profile->currentScore;
    coins = profile->currentCoins;
    currentLevel = profile->currentLevel;
    AudioManager::instance->sounds = profile->sounds;
    AudioManager::instance->audioEffects = profile->audioEffects;
    abilityCount1 = profile->abilityCount1;
    abilityCount2 = profile->abilityCount2;
    abilityCount3 = profile->abilityCount3;
    GameManager::noADS = profile->noADS;
}

void MenuManager::loadThemes() {
    const auto record = SaveManager::LoadThemes();
    if (!record)
        return;
    noteVersion(record->fileVersion, SaveManager::currentThemeDataVersion);
    themeManager->LoadThemes(record->themes);
}

void MenuManager::loadLevel() {
    const auto record = SaveManager::LoadLevel();
    if (!record)
        return;
    noteVersion(record->fileVersion, SaveManager::currentLevelDataVersion);
    // The layout and its flag are handed over together or not at all, so the board does not get
    // `levelAlreadyGenerated` from a record without tubes.
    if (record->tubes.isEmpty())
        return;
    tubeManager->savedLevelSetup = record->tubes;
    tubeManager->levelAlreadyGenerated = record->alreadyGenerated;
}
