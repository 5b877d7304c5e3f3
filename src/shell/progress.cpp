// Coins, score and charges, and writing them down.

#include "platform/saturating.h"
#include "shell/audio_manager.h"
#include "shell/menu_manager.h"
#include "shell/save_manager.h"

void MenuManager::AddCoins(int count) {
    changeCoins(count);
}

void MenuManager::RemoveCoins(int count) {
    // Widened before the sign changes, because the negative of the smallest int does not fit an
    // int.
    changeCoins(-qint64(count));
}

void MenuManager::changeCoins(qint64 change) {
    // The labels and the saved profile are both taken from this field, so it is updated before
    // either.
    coins = saturatingAdd(coins, change);
    showCoins();
    SaveGame();
}

void MenuManager::showCoins() {
    coinsTMP->setNumber(coins);
    coinsThemeTMP->setNumber(coins);
}

int MenuManager::CalculateScore(int moves) {
    // Each move costs 10 points, so 30 moves give 1000 - 300 = 700. The product is computed in 64
    // bits to keep a huge move count from overflowing.
    const int score = saturatingAdd(1000, -10 * qint64(moves));
    // Each call adds to the total, so a won level must be scored once. Nothing is saved here.
    totalScore = saturatingAdd(totalScore, score);
    return score;
}

// The pointer leads to the counter itself, so a caller changes the charges in place and then needs
// SaveGame to keep them. It has to check for null first.
int* MenuManager::chargesOf(int abilityID) {
    switch (abilityID) {
    case 1:
        return &abilityCount1;
    case 2:
        return &abilityCount2;
    case 3:
        return &abilityCount3;
    default:
        return nullptr;
    }
}

void MenuManager::SaveGame() const {
    // The profile is written whole each time, so the sound flags and noADS are gathered from their
    // owners. AudioManager::instance must exist by then.
    SaveManager::SaveGame({
        .currentLevel = currentLevel,
        .currentCoins = coins,
        .fileVersion = SaveManager::currentProfileDataVersion,
        .currentScore = totalScore,
        .sounds = AudioManager::instance->sounds,
        .audioEffects = AudioManager::instance->audioEffects,
        .noADS = GameManager::noADS,
        .abilityCount1 = abilityCount1,
        .abilityCount2 = abilityCount2,
        .abilityCount3 = abilityCount3,
    });
}

bool MenuManager::SaveThemes() const {
    // The record and each theme in it carry version numbers of their own.
    ThemeData record{.fileVersion = SaveManager::currentThemeDataVersion, .themes = {}};
    for (const Themes* theme : std::as_const(themeManager->themes)) {
        record.themes.append({
            .fileVersion = SaveManager::currentThemeAloneDataVersion,
            .themeID = theme->themeID,
            .bought = theme->bought,
            .selected = theme->selected,
        });
    }
    return SaveManager::SaveThemes(record);
}

void MenuManager::SaveLevel() const {
    // The level index is not part of this record: SaveGame writes it with the profile.
    SaveManager::SaveLevel({
        .alreadyGenerated = tubeManager->levelAlreadyGenerated,
        .fileVersion = SaveManager::currentLevelDataVersion,
        .tubes = tubeManager->savedLevelSetup,
    });
}
