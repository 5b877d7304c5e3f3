// The values that the device makes for a request: its ids, a nonce and the time.

#include "payclient/web_post.h"
#include "platform/debug_log.h"
#include "platform/platform.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

/// A hash that is the same in every run and on every machine, unlike qHash.
int stableHash(const QString& text) {
    quint32 sums[] = {5381, 5381};
    for (qsizetype i = 0; i < text.size() && !text[i].isNull(); ++i)
        sums[i % 2] = (sums[i % 2] * 33) ^ text[i].unicode();
    return int(sums[0] + sums[1] * 1566083941U);
}

QString fallbackDeviceId(const DeviceInfo& device) {
    const int hash =
        stableHash(device.model + '_' + device.operatingSystem + '_' + device.processorType);
    // The smallest int has no magnitude, and stays as it is.
    const int magnitude = hash < 0 ? int(-quint32(hash)) : hash;
    return (device.name.isEmpty() ? "UnknownDevice" : device.name) + '_' +
           QString::number(magnitude);
}

QString orderIdFor(const QString& shortUserId) {
    const QStringList parts{
        platform().device->now().toString("yyyy-M-d"),
        WebPost::GetTimeStamp(),
        QString::number(QRandomGenerator::global()->bounded(100000, 999999)),
        shortUserId,
    };
    return parts.join('-');
}

} // namespace

QString WebPost::GetDeviceId() {
    if (!cachedDeviceId.isEmpty())
        return cachedDeviceId;

    const DeviceInfo device = platform().device->info();
    cachedDeviceId = device.uniqueIdentifier;
    if (cachedDeviceId.isEmpty() || cachedDeviceId == "00000000-0000-0000-0000-000000000000")
        cachedDeviceId = fallbackDeviceId(device);
    debugLog::info("A device id was generated");
    return cachedDeviceId;
}

int WebPost::GetDeviceIdHash() {
    return stableHash(GetDeviceId());
}

QString WebPost::GetUserIdShort(const QString& userId) {
    return QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Md5).first(4).toHex();
}

QString WebPost::GetUserIdShort() {
    return GetUserIdShort(GetDeviceId());
}

QString WebPost::GetUserIdShort(int userId) {
    return GetUserIdShort(QString::number(userId));
}

QString WebPost::GenerateOrderId() {
    return orderIdFor(GetUserIdShort());
}

QString WebPost::GenerateOrderId(int userId) {
    return orderIdFor(GetUserIdShort(userId));
}

QString WebPost::GetRandomNonce() {
    const QLatin1String alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    QString nonce;
    while (nonce.size() < 32)
        nonce += alphabet[random.bounded(alphabet.size())];
    return nonce;
}

QString WebPost::GetTimeStamp() {
    return QString::number(platform().device->now().toSecsSinceEpoch());
}
