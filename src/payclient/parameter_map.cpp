#include "payclient/parameter_map.h"

#include <QLocale>

namespace {

/// The service expects exactly these escapes, in lower case, which QUrl cannot produce.
QByteArray escaped(const QString& text, const char* space) {
    static const QByteArray reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    QByteArray result;
    for (const char byte : text.toUtf8()) {
        if (byte == ' ')
            result += space;
        else if (uchar(byte) < 0x20 || uchar(byte) >= 0x7f || reserved.contains(byte))
            result += '%' + QByteArray(1, byte).toHex();
        else
            result += byte;
    }
    return result;
}

} // namespace

void assign(ParameterMap& parameters, const QString& key, const QVariant& value) {
    const auto entry = std::ranges::find(parameters, key, &Parameter::key);
    if (entry == parameters.end())
        parameters.append({key, value});
    else
        entry->value = value;
}

QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Float)
        return QString::number(value.toFloat(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

QByteArray formBody(const ParameterMap& parameters) {
    QByteArrayList pairs;
    for (const auto& [key, value] : parameters)
        pairs.append(escaped(key, "%20") + '=' + escaped(textOf(value), "%20"));
    return pairs.join('&');
}

QString queryString(const ParameterMap& parameters) {
    QStringList pairs;
    for (const auto& [key, value] : parameters)
        pairs.append(key + '=' + escaped(textOf(value), "+"));
    return pairs.join('&');
}
