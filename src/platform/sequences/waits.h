#pragma once

#include "platform/sequences/scheduler.h"
#include "platform/sequences/sequence.h"
#include "platform/services/http.h"

/// What a sequence can `co_await`, besides another sequence. A wait lives inside its sequence, so
/// stopping the sequence destroys the wait, and that calls it off.

class [[nodiscard]] TimeWait {
public:
    /// Without a delay, the wait ends at the next frame.
    explicit TimeWait(std::optional<GameTime> length) : delay(length) {}
    TimeWait(const TimeWait&) = delete;
    ~TimeWait();

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle waiting);
    double await_resume() const;

private:
    std::optional<GameTime> delay;
    std::optional<Scheduler::Ticket> ticket;
};

class [[nodiscard]] RequestWait {
public:
    explicit RequestWait(HttpRequest toSend) : request(std::move(toSend)) {}

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle waiting);
    HttpResponse await_resume() { return std::move(response); }

private:
    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<HttpCall> call;
};

inline TimeWait seconds(double length) {
    return TimeWait(toGameTime(length));
}

/// Gives the duration of that frame, in seconds.
inline TimeWait nextFrame() {
    return TimeWait(std::nullopt);
}

/// Sends the request and gives its response.
inline RequestWait responseTo(HttpRequest request) {
    return RequestWait(std::move(request));
}

/// Calls `step` with the elapsed seconds, at once and then every frame, while they are below
/// `duration`.
Sequence everyFrameFor(double duration, std::function<void(double elapsed)> step);
