/*
 * Plays the first two levels on a manual clock and checks which text, hand and tube the tutorial
 * shows at chosen moments. Taps take no game time, so each check sits at the sum of the waits
 * before it. The waits therefore mirror the tutorial's own timing and have to change with it.
 */
#include "support/game_test.h"

namespace {

struct Teaching : GameTest {
    static Tutorial* tutorial() { return board()->tutorial; }

    // The fingertip sits 40% across and 10% down the picture, so a hand of 100 by 200 points from
    // (40, 20). Mapping that point into the tube keeps the check independent of the window size.
    bool pointsAt(const Picture* hand, const QString& tubeName) const {
        const QPointF fingertip(0.4 * hand->width(), 0.1 * hand->height());
        QQuickItem* tube = item(tubeName);
        return hand->isVisible() && tube->contains(hand->mapToItem(tube, fingertip));
    }
};

TEST_F(Teaching, TheFirstLevelPointsAtEachTubeInTurnAtAnySize) {
    for (const QSize size : {QSize(360, 640), QSize(800, 1280), QSize(1400, 700)}) {
        playLevel(0);
        window->resize(size);
        // The resize arrives through real window events, which the manual clock does not deliver.
        ASSERT_TRUE(eventually([&] { return board()->size() == size; }));
        wait(0.75);
        EXPECT_EQ(tutorial()->textLabel->text(), "Tap the block with fewer blocks first.");
        EXPECT_NEAR(tutorial()->textTutorial->opacity(), 0.5, 0.02);
        wait(3.6);
        EXPECT_TRUE(pointsAt(tutorial()->handIcon, "tube0"));
        EXPECT_EQ(tutorial()->handIcon->sprite(), tutorial()->tapHandSprite);

        tap("tube1");
        EXPECT_FALSE(board()->selectedTube) << "It is locked until the first lift";
        tap("tube0");
        wait(4);
        EXPECT_EQ(tutorial()->textLabel->text(),
                  "Now, move it to the tube with more green blocks.");
        EXPECT_FALSE(tutorial()->handIcon->isVisible());
        EXPECT_TRUE(pointsAt(tutorial()->handIcon2, "tube1"));

        tap("tube1");
        pour(2, 1);
        wait(0.55);
        EXPECT_FALSE(tutorial()->isVisible());
    }
}

TEST_F(Teaching, TheSecondLevelShowsTwoTextsAndEnds) {
    playLevel(1);
    wait(6.9);
    EXPECT_EQ(tutorial()->textLabel->text(), "Fill the tubes with the same color to win the game.");
    wait(3);
    EXPECT_EQ(tutorial()->textLabel->text(), "Good Luck.");
    EXPECT_TRUE(tutorial()->isVisible());
    wait(0.2);
    EXPECT_FALSE(tutorial()->isVisible());
}

TEST_F(Teaching, ARestartBeginsItAfreshAndLeavingEndsIt) {
    playLevel(0);
    wait(3.7);
    tap("pauseButton");
    tap("pauseRestartButton");
    // Had the first run gone on, it would now be at 5.7 seconds, past the 4.35 at which the
    // first-level test sees the hand.
    wait(2);
    EXPECT_FALSE(tutorial()->handIcon->isVisible());
    EXPECT_EQ(tutorial()->handIcon->y(), 0);

    tap("pauseButton");
    tap("giveUpButton");
    // No animation and no wait may outlive the level.
    EXPECT_FALSE(time->wantsFrame() || time->nextDue());

    playLevel(1);
    wait(2);
    sortBoard();
    wait(1.3);
    tap("nextLevelButton");
    EXPECT_FALSE(tutorial()->isVisible());
}

} // namespace
