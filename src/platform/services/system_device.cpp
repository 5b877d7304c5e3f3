#include "platform/services/system_device.h"

#include "platform/failure.h"

#include <QDesktopServices>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QUrl>

DeviceInfo SystemDevice::info() const {
    return {
        .uniqueIdentifier = QString::fromLatin1(QSysInfo::machineUniqueId()),
        .name = QSysInfo::machineHostName(),
        .model = QSysInfo::productType(),
        .operatingSystem = QSysInfo::prettyProductName(),
        .processorType = QSysInfo::currentCpuArchitecture(),
    };
}

QDateTime SystemDevice::now() const {
    return QDateTime::currentDateTime();
}

bool SystemDevice::isOnline() const {
    static const bool hasBackend = QNetworkInformation::loadDefaultBackend();
    return !hasBackend || QNetworkInformation::instance()->reachability() !=
                              QNetworkInformation::Reachability::Disconnected;
}

void SystemDevice::openLink(const QString& link) {
    const QUrl url(link);
    if (url.isRelative() || !QDesktopServices::openUrl(url))
        throw Failure("nothing can open \"" + link + '"');
}
