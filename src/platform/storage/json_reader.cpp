#include "platform/storage/json_reader.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <utility>

namespace {

/// Qt refuses a whole text for one number beyond a double's range, or one stray byte. With its
/// numbers as texts and its stray bytes replaced, each field can decide for itself.
QByteArray withNumbersAsTexts(const QByteArray& text) {
    static const QRegularExpression numberOutsideTexts(
        R"("(?:[^"\\]|\\.)*+"(*SKIP)(*FAIL)|(-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?))");
    return QString::fromUtf8(text).replace(numberOutsideTexts, R"("\1")").toUtf8();
}

} // namespace

QJsonObject json::parseObject(const QByteArray& text) {
    QJsonParseError problem;
    QJsonDocument document = QJsonDocument::fromJson(text, &problem);
    if (problem.error == QJsonParseError::IllegalNumber ||
        problem.error == QJsonParseError::IllegalUTF8String)
        document = QJsonDocument::fromJson(withNumbersAsTexts(text), &problem);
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
    if (value.isString() || value.isNull()) {
        field = value.toString();
        return;
    }
    // A whole number serves as its digits. Any other would not come out as it was written.
    qint64 number = 0;
    read(value, number);
    field = QString::number(number);
}
