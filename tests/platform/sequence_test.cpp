/*
 * Checks how coroutine sequences start, nest, wait, stop and fail under their owner. The helpers
 * write marks into trace: "<a" when a starts, "a>" when it gets past its wait and "~a" when its
 * frame is destroyed, so a single string shows both the order and the clean-up. Apart from one
 * test on the live scheduler, time moves only through wait().
 */
#include "platform/sequences/live_scheduler.h"
#include "platform/sequences/waits.h"
#include "support/platform_test.h"

namespace {

struct Sequences : PlatformTest {
    using Action = std::function<void()>;

    Sequence note(
        QString name, double delay, Action action = [] {}) {
        // The guard also runs when the frame is destroyed during the wait, so "~a" without "a>"
        // means that the sequence was stopped or failed.
        const auto frameEnds = qScopeGuard([&] { trace += "~" + name; });
        trace += "<" + name;
        co_await seconds(delay);
        action();
        trace += name + ">";
    }

    Sequence nest(Sequence inner) {
        co_await inner;
        trace += "outer";
        // Another wait after the inner sequence shows whether the outer one is still alive: "late"
        // comes a second after "outer".
        co_await seconds(1);
        trace += "late";
    }

    // The action runs between two requests, so a test can end the owner there and see whether the
    // second is still sent.
    Sequence request(Action action) {
        const HttpRequest get{.url = "https://example.com"};
        const HttpResponse response = co_await responseTo(get);
        trace += response.body;
        action();
        co_await responseTo(get);
        trace += "second answer";
    }

    QString steps() const { return trace.join(' '); }

    QStringList trace;
    // Held by pointer so that a sequence can destroy its owner while it runs.
    std::unique_ptr<SequenceOwner> owner = std::make_unique<SequenceOwner>();
};

TEST_F(Sequences, StartAtOnceNestAndResumeInOrderOfTime) {
    owner->startSequence(nest(note("a", 2)));
    owner->startSequence(note("b", 1));
    EXPECT_EQ(steps(), "<a <b");
    wait(1.999);
    EXPECT_EQ(steps(), "<a <b b> ~b");
    // This wait runs from 1.999 to 3.999, so it takes in a's end at 2 seconds and "late" at 3.
    wait(2);
    EXPECT_EQ(steps(), "<a <b b> ~b a> ~a outer late");
}

TEST_F(Sequences, OnRealTimeTheLaterOfTwoWaitsEndsToo) {
    replace<LiveScheduler>(services.scheduler)->begin();
    owner->startSequence(note("a", 0.01));
    // The longer wait is still open when the first one ends, so the scheduler has to set itself
    // again for it.
    owner->startSequence(note("b", 0.2));
    EXPECT_TRUE(eventually([this] { return steps() == "<a <b a> ~a b> ~b"; }));
}

TEST_F(Sequences, StoppedWhileNestedUnwindAndLeaveNothingScheduled) {
    owner->startSequence(nest(nest(note("a", 2))));
    owner->stopAllSequences();
    EXPECT_EQ(steps(), "<a ~a");
    EXPECT_FALSE(time->nextDue());
}

TEST_F(Sequences, EndedFromInsideRunToTheirNextWaitAndNoFurther) {
    // Stopping comes first, because after the reset there is no owner left for another round.
    const Action endings[] = {[this] { owner->stopAllSequences(); }, [this] { owner.reset(); }};
    for (const Action& end : endings) {
        trace.clear();
        owner->startSequence(nest(note("a", 1, end)));
        owner->startSequence(note("b", 1));
        wait(5);
        // At one second a ends the owner: b is destroyed at once, a runs on to its own end, and
        // the nest around it does not resume, so "outer" is missing.
        EXPECT_EQ(steps(), "<a <b ~b a> ~a");
        EXPECT_FALSE(time->nextDue());
    }
}

TEST_F(Sequences, MayRestartTheirOwnerFromInside) {
    owner->startSequence(nest(note("a", 1, [this] {
        owner->stopAllSequences();
        owner->startSequence(note("b", 1));
    })));
    wait(5);
    // b starts inside a's action, before "a>", and the stop just ahead of it does not touch it.
    EXPECT_EQ(steps(), "<a <b a> ~a b> ~b");
}

TEST_F(Sequences, StoppingCancelsAPendingRequestAndSendsNoOther) {
    owner->startSequence(nest(request([] {})));
    EXPECT_EQ(http->pending(), 1);
    owner->stopAllSequences();
    EXPECT_EQ(http->pending(), 0);

    owner->startSequence(nest(request([this] { owner.reset(); })));
    http->answer("", "first answer");
    EXPECT_EQ(steps(), "first answer");
    // One request from each start; the second request inside the sequence was not sent.
    EXPECT_EQ(http->sent.size(), 2);
}

TEST_F(Sequences, AFailureEndsOnlyItsOwnSequenceAndIsLogged) {
    owner->startSequence(nest(note("a", 1, [] { throw Failure("oops"); })));
    owner->startSequence(note("b", 2));
    wait(5);
    EXPECT_EQ(steps(), "<a <b ~a b> ~b");
    // removeAll gives the number of lines it took out, so 1 means that the failure was logged
    // once.
    EXPECT_EQ(log.removeAll("error: A sequence failed: oops"), 1);
}

TEST_F(Sequences, AskForFramesOnlyWhileOneWaitsForAFrame) {
    owner->startSequence(note("a", 9));
    EXPECT_FALSE(time->wantsFrame());
    QList<double> elapsed;
    owner->startSequence(everyFrameFor(0.04, [&](double time) { elapsed += time; }));
    EXPECT_TRUE(time->wantsFrame());
    wait(1);
    // Frames come at 0, 1/60 and 2/60 of a second. The next would fall at 0.05, past the 0.04
    // asked for.
    EXPECT_THAT(elapsed, testing::Pointwise(testing::DoubleNear(0.001), {0.0, 0.0167, 0.0333}));
    EXPECT_FALSE(time->wantsFrame());
}

} // namespace
