/*
 * Runs the tutorial overlay as timed sequences. Revealing a text fades it in and then, for parts 0
 * and 1, starts the endless loop of that part's hand. The loop and `moveHand` share
 * `startPosition` and `handImage`, so only one hand can run at a time; `reset` ends it.
 */
#include "shell/tutorial.h"

namespace {
constexpr double fadeDuration = 1.5;
// Neither 0 nor 1, so `RevealText` starts no hand for it.
constexpr int partWithoutHand = 3;
} // namespace

// The text is taken by value because the sequence outlives the call that starts it, and a
// reference could dangle after the first wait.
Sequence Tutorial::RevealText(QString text, int tutorialPart) {
    textLabel->setText(text);
    co_await everyFrameFor(
        fadeDuration, [this](double elapsed) { textTutorial->setOpacity(elapsed / fadeDuration); });
    // The last frame may fall short of the full time, so the end value is set outright.
    textTutorial->setOpacity(1);
    co_await seconds(0.6);

    if (tutorialPart == 0)
        HandAnimation(handIcon);
    else if (tutorialPart == 1)
        HandAnimation(handIcon2);
}

Sequence Tutorial::HandAnimationLoop(Picture* hand) {
    startPosition = hand->position();
    handImage = hand;
    while (true) {
        hand->setVisible(true);
        co_await seconds(1);

        // Y grows downwards, so subtracting moves the hand up: from (0, 0) with a distance of 40
        // it goes to (0, -40).
        const QPointF target = startPosition - QPointF(0, moveDistance);
        co_await moveHand(startPosition, target);
        co_await seconds(0.5);
        handImage->setSprite(tapHandSprite);
        co_await seconds(0.5);
        handImage->setSprite(pointingHandSprite);
        co_await seconds(0.5);
        co_await moveHand(target, startPosition);
        co_await seconds(1);
    }
}

Sequence Tutorial::moveHand(QPointF from, QPointF to) {
    // It glides nine tenths of the way, and snaps the rest.
    co_await everyFrameFor(0.45, [=, this](double elapsed) {
        handImage->setPosition(from + (to - from) * elapsed / 0.5);
    });
    handImage->setPosition(to);
}

Sequence Tutorial::FinalTutorial() {
    co_await seconds(1);
    // `ShowText` does not wait. The reveal takes 1.5 + 0.6 = 2.1 seconds, so it is over well
    // before the next text at 6.
    ShowText("Fill the tubes with the same color to win the game.", partWithoutHand);
    co_await seconds(6);
    ShowText("Good Luck.", partWithoutHand);
    co_await seconds(3);
    setVisible(false);
}

void Tutorial::reset() {
    // Has to come first, or a hand loop still running would show and move its hand again.
    stopAllSequences();
    for (Picture* hand : {handIcon, handIcon2}) {
        hand->setVisible(false);
        hand->setPosition({0, 0});
        hand->setSprite(pointingHandSprite);
    }
    textTutorial->setOpacity(0);
    setVisible(false);
}
