#pragma once

#include "platform/failure.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

/// Plain records as JSON. A record lists its fields once, for reading and for writing:
///
///     static void fields(auto& self, auto& field) {
///         field("currentLevel", self.currentLevel);
///         field.lenient("remark", self.remark);
///     }
///
/// A missing key leaves its field at the default, and an unknown key is ignored. A value that does
/// not fit its field throws a Failure, unless the field is lenient: that one keeps its default.
/// A Failure names the key but never quotes the value.
namespace json {

QJsonObject parseObject(const QByteArray& text);

void read(const QJsonValue& value, bool& field);
void read(const QJsonValue& value, int& field);
void read(const QJsonValue& value, qint64& field);
void read(const QJsonValue& value, float& field);
void read(const QJsonValue& value, QString& field);
template <class T>
void read(const QJsonValue& value, std::optional<T>& field);
template <class T>
void read(const QJsonValue& value, QList<T>& field);

class FieldReader {
public:
    explicit FieldReader(QJsonObject source) : object(std::move(source)) {}

    template <class T>
    void operator()(const char* key, T& field);

    template <class T>
    void lenient(const char* key, T& field) {
        try {
            T candidate = field;
            (*this)(key, candidate);
            field = std::move(candidate);
        } catch (const Failure&) {
            // The default stands.
        }
    }

private:
    QJsonObject object;
};

template <class Record>
void read(const QJsonValue& value, Record& record) {
    if (!value.isObject())
        throw Failure("not an object");
    FieldReader reader(value.toObject());
    Record::fields(record, reader);
}

template <class T>
void read(const QJsonValue& value, std::optional<T>& field) {
    if (!value.isNull())
        read(value, field.emplace());
}

template <class T>
void read(const QJsonValue& value, QList<T>& field) {
    if (!value.isArray() && !value.isNull())
        throw Failure("not a list");
    const QJsonArray entries = value.toArray();
    for (const QJsonValue& entry : entries)
        read(entry, field.emplace_back());
}

template <class T>
void FieldReader::operator()(const char* key, T& field) {
    const QJsonValue value = object.value(QLatin1String(key));
    try {
        if (!value.isUndefined())
            read(value, field);
    } catch (const Failure& failure) {
        throw Failure(QLatin1String(key) + ": " + failure.message());
    }
}

template <class Record>
Record parse(const QByteArray& text) {
    Record record;
    read(parseObject(text), record);
    return record;
}

} // namespace json
