#pragma once

#include "platform/scene/component.h"

/// A self-check: logs sample order ids and short user ids against their length limits.
class OrderIdValidator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void onStarted() override { ValidateOrderIdLength(); }
    static void ValidateOrderIdLength();
};
