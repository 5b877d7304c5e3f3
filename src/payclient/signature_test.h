#pragma once

#include "payclient/parameter_map.h"
#include "platform/scene/component.h"

/// A self-check: signs a fixed set of parameters, and works the signature out again step by step.
class SignatureTest : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void onStarted() override { TestSignature(); }
    static void TestSignature();
    static void ManualVerification(const ParameterMap& parameters);
};
