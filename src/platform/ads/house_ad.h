#pragma once

#include "platform/scene/component.h"

/// The full-screen advertisement that HouseAdService shows, with its countdown.
class HouseAd : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft NOTIFY changed)
    Q_PROPERTY(bool rewarded MEMBER rewarded NOTIFY changed)

public:
    static inline QPointer<HouseAd> instance;

    void play(bool forReward);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void clicked();
    void closed(bool watchedToTheEnd);

private:
    void onCreated() override { instance = this; }
    Sequence countDown();

    int secondsLeft = 0;
    bool rewarded = false;
};
