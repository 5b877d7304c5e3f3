#pragma once

#include "platform/services/device.h"

class SystemDevice : public Device {
public:
    DeviceInfo info() const override;
    QDateTime now() const override;
    bool isOnline() const override;
    void openLink(const QString& link) override;
};
