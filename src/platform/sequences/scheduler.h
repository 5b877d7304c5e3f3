#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

using GameTime = std::chrono::microseconds;

inline GameTime toGameTime(double seconds) {
    return std::chrono::round<GameTime>(std::chrono::duration<double>(seconds));
}

/// Keeps the waits of all sequences. A subclass supplies the time and makes it pass.
class Scheduler {
public:
    /// Names a wait. Waits that are due together end in the order in which they began.
    struct Ticket {
        GameTime due;
        std::uint64_t serial;
        auto operator<=>(const Ticket&) const = default;
    };
    using Callback = std::function<void()>;

    virtual ~Scheduler() = default;

    virtual GameTime now() const = 0;

    Ticket callAfter(GameTime delay, Callback callback);
    Ticket callAtNextFrame(Callback callback);
    void cancel(Ticket ticket);

    /// How long the last frame took, in seconds.
    double frameDuration() const { return lastFrameDuration; }

    std::optional<GameTime> nextDue() const;
    bool wantsFrame() const { return !frameWaits.empty(); }

protected:
    void runDueWaits();
    void runFrame(double duration);
    virtual void waitAdded() {}

private:
    using Waits = std::map<Ticket, Callback>;

    Ticket add(Waits& waits, GameTime due, Callback callback);
    void runUpTo(Waits& waits, GameTime time);

    Waits timedWaits;
    Waits frameWaits;
    std::uint64_t nextSerial = 0;
    double lastFrameDuration = 0;
};
