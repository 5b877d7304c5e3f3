#pragma once

#include "platform/sequences/scheduler.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

/// The scheduler on real time. It sleeps until the next wait is due, and takes part in Qt Quick's
/// animation ticks only while a sequence waits for a frame.
class LiveScheduler : public Scheduler, private QAbstractAnimation {
public:
    LiveScheduler();

    /// Game time stands at zero, and no wait ends, until this is called.
    void begin();

    GameTime now() const override;

private:
    void waitAdded() override;
    void plan();

    int duration() const override { return -1; }
    void updateCurrentTime(int milliseconds) override;

    QElapsedTimer stopwatch;
    QTimer alarm;
    int lastTick = 0;
};
