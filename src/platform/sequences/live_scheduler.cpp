/*
 * Ends waits in real time from two sources: a single-shot timer set for the earliest timed wait,
 * and animation ticks for frame waits. Both are armed by plan, which runs at begin, after each
 * alarm and when a wait is added later on.
 */
#include "platform/sequences/live_scheduler.h"

using namespace std::chrono;

LiveScheduler::LiveScheduler() {
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] {
        runDueWaits();
        plan();
    });
}

void LiveScheduler::begin() {
    stopwatch.start();
    plan();
}

GameTime LiveScheduler::now() const {
    return duration_cast<GameTime>(nanoseconds(stopwatch.isValid() ? stopwatch.nsecsElapsed() : 0));
}

void LiveScheduler::waitAdded() {
    if (stopwatch.isValid())
        plan();
}

void LiveScheduler::plan() {
    // Rounded up, because an alarm after 2 ms would come too early for a wait due in 2.4 ms. An
    // overdue wait gets 0.
    if (const auto due = nextDue())
        alarm.start(std::max(ceil<milliseconds>(*due - now()), 0ms));
    if (wantsFrame() && state() != Running) {
        lastTick = 0;
        start();
    }
}

void LiveScheduler::updateCurrentTime(int milliseconds) {
    // Starting an animation ticks it once, from inside the call that began the wait.
    if (milliseconds == lastTick)
        return;
    runFrame((milliseconds - std::exchange(lastTick, milliseconds)) / 1000.0);
    if (!wantsFrame())
        stop();
}
