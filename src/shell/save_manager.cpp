#include "shell/save_manager.h"

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/json_writer.h"

#include <QSet>

namespace {

/// Damaged files that could not be moved aside yet. No save may replace them.
QSet<QString> damagedInPlace;

void keepIfDamaged(const QString& path) {
    if (damagedInPlace.contains(path) && files::exists(path))
        debugLog::error("The damaged " + path + " is kept as " + files::setAside(path));
    damagedInPlace.remove(path);
}

void validate(const auto&) {}

void validate(const ProfileData& profile) {
    if (profile.currentLevel < 0)
        throw Failure("the level index is negative");
}

template <class Record>
bool save(const QString& path, const Record& record) {
    try {
        keepIfDamaged(path);
        files::write(path, json::indented(record) + '\n');
        return true;
    } catch (const Failure& failure) {
        debugLog::error("Cannot write " + path + ": " + failure.message());
        return false;
    }
}

template <class Record>
std::optional<Record> load(const QString& path) {
    if (!files::exists(path)) {
        debugLog::error("Save file not found!");
        return std::nullopt;
    }
    try {
        const auto record = json::parse<Record>(files::read(path));
        validate(record);
        return record;
    } catch (const Failure& failure) {
        debugLog::error("Cannot read " + path + ": " + failure.message());
    }
    try {
        damagedInPlace.insert(path);
        keepIfDamaged(path);
    } catch (const Failure& failure) {
        debugLog::error("Cannot replace " + path + ": " + failure.message());
    }
    return std::nullopt;
}

} // namespace

QString SaveManager::saveFilePath() {
    return platform().dataFolder + "/gameSave.json";
}

QString SaveManager::saveThemesFilePath() {
    return platform().dataFolder + "/Themes.json";
}

QString SaveManager::saveLevelFilePath() {
    return platform().dataFolder + "/level.json";
}

bool SaveManager::SaveGame(const ProfileData& gameData) {
    return save(saveFilePath(), gameData);
}

std::optional<ProfileData> SaveManager::LoadGame() {
    return load<ProfileData>(saveFilePath());
}

bool SaveManager::SaveThemes(const ThemeData& gameData) {
    return save(saveThemesFilePath(), gameData);
}

std::optional<ThemeData> SaveManager::LoadThemes() {
    return load<ThemeData>(saveThemesFilePath());
}

bool SaveManager::SaveLevel(const LevelData& gameData) {
    return save(saveLevelFilePath(), gameData);
}

std::optional<LevelData> SaveManager::LoadLevel() {
    return load<LevelData>(saveLevelFilePath());
}
