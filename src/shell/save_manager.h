#pragma once

#include "shell/save_records.h"

#include <QString>
#include <optional>

/// Turns records into the three save files and back. Failures are logged, never thrown; a save says
/// whether it reached the disk, and is tried again later if it did not.
///
/// A file that is missing, damaged or unreadable loads as none, and nothing in it is overwritten: a
/// damaged one is kept under a new name at once, an unreadable one when a save would replace it.
class SaveManager {
public:
    static constexpr int currentProfileDataVersion = 2;
    static constexpr int currentThemeDataVersion = 1;
    static constexpr int currentThemeAloneDataVersion = 1;
    static constexpr int currentLevelDataVersion = 1;

    static QString saveFilePath();
    static QString saveThemesFilePath();
    static QString saveLevelFilePath();

    static bool SaveGame(const ProfileData& gameData);
    static std::optional<ProfileData> LoadGame();
    static bool SaveThemes(const ThemeData& gameData);
    static std::optional<ThemeData> LoadThemes();
    static bool SaveLevel(const LevelData& gameData);
    static std::optional<LevelData> LoadLevel();
};
