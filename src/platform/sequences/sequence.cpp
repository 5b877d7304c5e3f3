/*
 * Passes control straight from one coroutine to another: awaiting a sequence enters its coroutine,
 * which takes over the caller's run, and its end goes back to the caller. All the nested sequences
 * share that run's over flag. Once it is set, control falls back to SequenceRun::resume, which
 * destroys the outermost coroutine and with it those nested inside.
 */
#include "platform/sequences/sequence.h"

#include "platform/debug_log.h"

Sequence::~Sequence() {
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle caller) {
    SequenceRun* run = caller.promise().run;
    if (run->isOver())
        return std::noop_coroutine();
    handle.promise().run = run;
    handle.promise().caller = caller;
    return handle;
}

std::coroutine_handle<> Sequence::ReturnToCaller::await_suspend(Handle ended) noexcept {
    const promise_type& promise = ended.promise();
    // Without a caller this is the outermost sequence, so the run ends with it.
    if (!promise.caller)
        promise.run->stop();
    if (promise.run->isOver())
        return std::noop_coroutine();
    return promise.caller;
}

void Sequence::promise_type::unhandled_exception() {
    // Ends the whole run, so a failure in a nested sequence also skips the remaining steps of its
    // callers.
    run->stop();
    try {
        throw;
    } catch (const std::exception& failure) {
        debugLog::error(QString("A sequence failed: ") + failure.what());
    }
}

SequenceRun::SequenceRun(Sequence outermost) : sequence(std::move(outermost)) {
    sequence->handle.promise().run = this;
}

void SequenceRun::resume(Sequence::Handle waiting) {
    if (over)
        return;
    // A running coroutine must not be destroyed, even if its owner lets go of it meanwhile.
    const auto keepAlive = shared_from_this();
    waiting.resume();
    // Its arguments, which may be card data, do not wait for the owner's next clean-up.
    if (over)
        sequence.reset();
}

void SequenceOwner::startSequence(Sequence sequence) {
    std::erase_if(runs, [](const auto& run) { return run->isOver(); });
    runs.push_back(std::make_shared<SequenceRun>(std::move(sequence)));
    runs.back()->start();
}

void SequenceOwner::stopAllSequences() {
    for (const auto& run : std::exchange(runs, {}))
        run->stop();
}
