#include "platform/storage/json_reader.h"

#include <QJsonDocument>
#include <utility>

QJsonObject json::parseObject(const QByteArray& text) {
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(text, &problem);
    if (problem.error != QJsonParseError::NoError)
        throw Failure(problem.errorString());
    if (!document.isObject())
        throw Failure("not an object");
    return document.object();
}

void json::read(const QJsonValue& value, bool& field) {
    if (!value.isBool())
        throw Failure("neither true nor false");
    field = value.toBool();
}

void json::read(const QJsonValue& value, int& field) {
    qint64 wide = 0;
    read(value, wide);
    if (!std::in_range<int>(wide))
        throw Failure("not a 32-bit integer");
    field = int(wide);
}

void json::read(const QJsonValue& value, qint64& field) {
    // toInteger gives back its argument for whatever is no whole number of 64 bits.
    bool converted = value.toInteger(0) == value.toInteger(1);
    field = value.isString() ? value.toString().toLongLong(&converted) : value.toInteger();
    if (!converted)
        throw Failure("not an integer");
}

void json::read(const QJsonValue& value, float& field) {
    bool converted = false;
    field = value.toVariant().toFloat(&converted);
    if (!converted)
        throw Failure("not a number");
}

void json::read(const QJsonValue& value, QString& field) {
    if (value.isArray() || value.isObject())
        throw Failure("not a text");
    field = value.toVariant().toString();
}
