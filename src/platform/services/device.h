#pragma once

#include <QDateTime>
#include <QString>

struct DeviceInfo {
    QString uniqueIdentifier;
    QString name;
    QString model;
    QString operatingSystem;
    QString processorType;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo info() const = 0;

    /// The local date and time.
    virtual QDateTime now() const = 0;

    /// Whether there is any kind of network connection. Not knowing counts as having one.
    virtual bool isOnline() const = 0;

    /// Hands a link to the operating system. Throws a Failure if nothing can open it.
    virtual void openLink(const QString& link) = 0;
};
