#include "platform/storage/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray json::compact(const QJsonValue& value) {
    // Qt writes only objects and lists, so the value goes into a list, whose brackets come off.
    QJsonArray list;
    list.append(value);
    return QJsonDocument(list).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QByteArray json::block(char opening, const QByteArrayList& entries, char closing) {
    QByteArray text(1, opening);
    if (!entries.isEmpty())
        text += entries.join(",\n").prepend('\n').replace("\n", "\n    ") + '\n';
    return text + closing;
}
