/*
 * Writes records as indented JSON through the platform's saver and reads them back, with one file
 * per kind of record. The public methods only pair a record type with its path, and the templates
 * do the work. `load` tells a missing file from an unreadable one, and `parse` turns the text into
 * a checked record or sets the file aside.
 */
#include "shell/save_manager.h"

#include "platform/debug_log.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/json_writer.h"

namespace {

// Records without a rule of their own land here; for a profile the plain overload below wins over
// this template. A further overload has to stand above `parse`, whose lookup does not find later
// names in this namespace.
void validate(const auto&) {}

void validate(const ProfileData& profile) {
    // `parse` catches this, so a level of -1 costs the whole profile: the file is set aside and
    // `LoadGame` gives none.
    if (profile.currentLevel < 0)
        throw Failure("the level index is negative");
}

template <class Record>
bool save(const QString& path, const Record& record) {
    return platform().saver->save(path, json::indented(record) + '\n');
}

/// A damaged file is set aside and gives none.
template <class Record>
std::optional<Record> parse(const QString& path, const QByteArray& text) {
    try {
        const auto record = json::parse<Record>(text);
        validate(record);
        return record;
    } catch (const Failure& failure) {
        debugLog::error("Cannot read " + path + ": " + failure.message());
    }
    // Outside the try above, so a Failure thrown while setting the file aside goes on to the
    // handler in `load`.
    debugLog::error("The damaged " + path + " is kept as " + files::setAside(path));
    return std::nullopt;
}

template <class Record>
std::optional<Record> load(const QString& path) {
    if (!files::exists(path)) {
        debugLog::error("Save file not found!");
        return std::nullopt;
    }
    try {
        return parse<Record>(path, files::read(path));
    } catch (const Failure& failure) {
        // The fault is the disk's, and may have passed by the next launch.
        debugLog::error("Cannot read " + path + ": " + failure.message());
        platform().saver->preserve(path);
        return std::nullopt;
    }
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
