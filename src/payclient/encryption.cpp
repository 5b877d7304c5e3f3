#include "payclient/encryption.h"

#include "payclient/web_post.h"
#include "platform/debug_log.h"
#include "platform/storage/json_writer.h"

#include <QCryptographicHash>

QString Encryption::GenerateSignature(const std::optional<ParameterMap>& parameters) {
    if (!parameters) {
        debugLog::error("GenerateSignature error: no parameters were given");
        return {};
    }
    const QString signature =
        CalculateMD5(BuildSignString(SortParameters(TrimParameters(*parameters))));
    debugLog::info("Signature: " + signature);
    return signature;
}

ParameterMap Encryption::TrimParameters(const ParameterMap& parameters) {
    ParameterMap trimmed;
    for (const auto& [key, value] : parameters)
        assign(trimmed, key.trimmed(), value.isValid() ? textOf(value).trimmed() : value);
    return trimmed;
}

ParameterMap Encryption::SortParameters(ParameterMap parameters) {
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const Parameter& a, const Parameter& b) { return a.key < b.key; });
    return parameters;
}

QString Encryption::BuildSignString(const ParameterMap& ordered) {
    QString text;
    for (const auto& [key, value] : ordered)
        text += Base64Encode(key) + Base64Encode(ProcessParameterValue(value)) + '&';
    return text + WebPost::app_secrect();
}

QString Encryption::ProcessParameterValue(const QVariant& value) {
    if (IsComplexDataType(value))
        return QString::fromUtf8(json::compact(QJsonValue::fromVariant(value)));
    return textOf(value);
}

bool Encryption::IsComplexDataType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::QChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QDateTime:
        return false;
    default:
        return true;
    }
}

QString Encryption::Base64Encode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString Encryption::CalculateMD5(const QString& text) {
    if (text.isEmpty())
        return {};
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool Encryption::VerifySignature(const ParameterMap& parameters) {
    ParameterMap others = parameters;
    const auto entry = std::ranges::find(others, "signature", &Parameter::key);
    if (entry == others.end()) {
        debugLog::error("Parameters do not contain signature");
        return false;
    }
    const QString given = textOf(entry->value);
    others.erase(entry);
    return given.compare(GenerateSignature(others), Qt::CaseInsensitive) == 0;
}

ParameterMap Encryption::PrepareSignedParameters(const ParameterMap& parameters) {
    ParameterMap withSignature = parameters;
    assign(withSignature, "signature", GenerateSignature(parameters));
    return withSignature;
}

QString Encryption::BuildSignedUrl(const QString& baseUrl, const ParameterMap& parameters) {
    QString url = baseUrl;
    if (!url.contains('?'))
        url += '?';
    else if (!url.endsWith('&') && !url.endsWith('?'))
        url += '&';
    return url + queryString(PrepareSignedParameters(parameters));
}
