/*
 * Ties co_await to the scheduler and to HTTP. Suspending registers a callback that resumes the
 * coroutine through its run, and the result is read when it continues.
 */
#include "platform/sequences/waits.h"

#include "platform/platform.h"

TimeWait::~TimeWait() {
    if (ticket)
        platform().scheduler->cancel(*ticket);
}

void TimeWait::await_suspend(Sequence::Handle waiting) {
    auto resume = [waiting] { waiting.promise().run->resume(waiting); };
    Scheduler& scheduler = *platform().scheduler;
    ticket = delay ? scheduler.callAfter(*delay, resume) : scheduler.callAtNextFrame(resume);
}

double TimeWait::await_resume() const {
    return platform().scheduler->frameDuration();
}

void RequestWait::await_suspend(Sequence::Handle waiting) {
    // A stopped run sends nothing, but the coroutine still suspends here.
    if (waiting.promise().run->isOver())
        return;
    call = platform().http->send(request, [this, waiting](HttpResponse arrived) {
        response = std::move(arrived);
        waiting.promise().run->resume(waiting);
    });
}

Sequence everyFrameFor(double duration, std::function<void(double)> step) {
    double elapsed = 0;
    while (elapsed < duration) {
        // With a duration of 0.04 and frames of 0.016, the steps get 0, 0.016 and 0.032, and 0.048
        // ends the loop.
        step(elapsed);
        elapsed += co_await nextFrame();
    }
}
