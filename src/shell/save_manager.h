#pragma once

#include "shell/save_records.h"

#include <QString>
#include <optional>

/// Turns records into the three save files and back. Failures are logged, never thrown.
///
/// A file that is missing or damaged loads as none. A damaged one is kept under a new name and is
/// never overwritten.
class SaveManager {
public:
    static constexpr int currentProfileDataVersion = 2;
    static constexpr int currentThemeDataVersion = 1;
    static constexpr int currentThemeAloneDataVersion = 1;
    static constexpr int currentLevelDataVersion = 1;

    static QString saveFilePath();
    static QString saveThemesFilePath();
    static QString saveLevelFilePath();

    static void SaveGame(const ProfileData& gameData);
    static std::optional<ProfileData> LoadGame();
    static void SaveThemes(const ThemeData& gameData);
    static std::optional<ThemeData> LoadThemes();
    static void SaveLevel(const LevelData& gameData);
    static std::optional<LevelData> LoadLevel();
};
