#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class SequenceRun;

/// A timed sequence: a coroutine that waits for seconds, a frame or a request.
///
/// Making one does nothing. It runs when a SequenceOwner starts it, or when another sequence
/// awaits it.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) noexcept;
    };

    struct promise_type {
        SequenceRun* run = nullptr;
        Handle caller;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Sequence();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class SequenceRun;
    explicit Sequence(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// One started sequence, with all the sequences nested in it.
class SequenceRun : public std::enable_shared_from_this<SequenceRun> {
public:
    explicit SequenceRun(Sequence outermost);

    void start() { resume(sequence->handle); }
    void resume(Sequence::Handle waiting);

    void stop() { over = true; }
    bool isOver() const { return over; }

private:
    std::optional<Sequence> sequence;
    bool over = false;
};

/// Runs sequences, until they end, are stopped, or the owner is destroyed.
///
/// A sequence may stop or destroy its own owner. It then runs on to its next wait, and no further.
class SequenceOwner {
public:
    SequenceOwner() = default;
    SequenceOwner(const SequenceOwner&) = delete;
    SequenceOwner& operator=(const SequenceOwner&) = delete;
    ~SequenceOwner() { stopAllSequences(); }

    /// Runs the sequence at once, up to its first wait.
    void startSequence(Sequence sequence);
    void stopAllSequences();

private:
    std::vector<std::shared_ptr<SequenceRun>> runs;
};
