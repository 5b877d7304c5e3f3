#pragma once

#include <QByteArrayList>
#include <QJsonValue>

namespace json {

/// Any value, without white space.
QByteArray compact(const QJsonValue& value);

/// Puts the entries between the two brackets, each on lines of its own and indented.
QByteArray block(char opening, const QByteArrayList& entries, char closing);

/// A record (see json_reader.h) or one of its fields, indented, with the keys in field order.
/// QJsonObject would sort them.
template <class T>
QByteArray indented(const T& value) {
    QByteArrayList entries;
    if constexpr (std::is_constructible_v<QJsonValue, T>) {
        return compact(value);
    } else if constexpr (requires { value.begin(); }) {
        for (const auto& entry : value)
            entries.append(indented(entry));
        return block('[', entries, ']');
    } else {
        auto append = [&entries](const char* key, const auto& field) {
            entries.append(compact(key) + ": " + indented(field));
        };
        T::fields(value, append);
        return block('{', entries, '}');
    }
}

} // namespace json
