#pragma once

#include <QJsonObject>
#include <optional>

/// A few texts by key, kept in one file. Changes last only once they are saved.
class Preferences {
public:
    explicit Preferences(QString filePath);

    std::optional<QString> value(const QString& key) const;
    void setValue(const QString& key, const QString& text);
    void save() const;

private:
    QString path;
    QJsonObject values;
};
