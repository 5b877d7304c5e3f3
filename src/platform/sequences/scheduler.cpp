#include "platform/sequences/scheduler.h"

Scheduler::Ticket Scheduler::callAfter(GameTime delay, Callback callback) {
    return add(timedWaits, now() + delay, std::move(callback));
}

Scheduler::Ticket Scheduler::callAtNextFrame(Callback callback) {
    return add(frameWaits, now(), std::move(callback));
}

void Scheduler::cancel(Ticket ticket) {
    timedWaits.erase(ticket);
    frameWaits.erase(ticket);
}

std::optional<GameTime> Scheduler::nextDue() const {
    if (timedWaits.empty())
        return std::nullopt;
    return timedWaits.begin()->first.due;
}

void Scheduler::runDueWaits() {
    runUpTo(timedWaits, now());
}

void Scheduler::runFrame(double duration) {
    lastFrameDuration = duration;
    runUpTo(frameWaits, now());
}

Scheduler::Ticket Scheduler::add(Waits& waits, GameTime due, Callback callback) {
    const Ticket ticket{due, nextSerial++};
    waits.emplace(ticket, std::move(callback));
    waitAdded();
    return ticket;
}

void Scheduler::runUpTo(Waits& waits, GameTime time) {
    // A callback may cancel any other wait, so they are taken out one at a time. The waits that
    // the callbacks add come after this limit, and are left for the next round.
    const Ticket limit{time, nextSerial};
    while (!waits.empty() && waits.begin()->first < limit)
        waits.extract(waits.begin()).mapped()();
}
