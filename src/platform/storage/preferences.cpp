#include "platform/storage/preferences.h"

#include "platform/debug_log.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "platform/storage/json_reader.h"

#include <QJsonDocument>

Preferences::Preferences(QString filePath) : path(std::move(filePath)) {
    try {
        if (files::exists(path))
            values = json::parseObject(files::read(path));
    } catch (const Failure& failure) {
        debugLog::error("Cannot read " + path + ": " + failure.message());
        platform().saver->preserve(path);
    }
}

std::optional<QString> Preferences::value(const QString& key) const {
    if (!values.contains(key))
        return std::nullopt;
    return values[key].toString();
}

void Preferences::setValue(const QString& key, const QString& text) {
    values[key] = text;
}

void Preferences::save() const {
    platform().saver->save(path, QJsonDocument(values).toJson());
}
