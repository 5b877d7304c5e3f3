/*
 * Sends real touch and mouse events to the window to check what counts as a tap on buttons and
 * tubes. A test asks on() for the place of an item, sends presses, moves and releases there, and
 * reads the coins, tubes or abilities afterwards. The drags and long holds must end without the
 * button's action.
 */
#include "platform/scene/templates.h"
#include "support/game_test.h"

#include <QTest>

namespace {

struct Touch : GameTest {
    // The sequence sends its events when it is destroyed, so a temporary one delivers its press or
    // release at the end of the statement.
    QTest::QTouchEventSequence fingers() { return QTest::touchEvent(window.get(), screen); }

    QPoint on(const QString& name) const {
        // Lays the scene out first, since a position read before that could be out of date.
        layOut();
        return worldPosition(*item(name)).toPoint();
    }

    // One touch screen serves the whole suite and is made before its first test.
    static inline QPointingDevice* screen = nullptr;
    static void SetUpTestSuite() { screen = QTest::createTouchDevice(); }
};

TEST_F(Touch, EveryQuickTapCounts) {
    launchWith({{"currentCoins", 8}});
    tap("shopButton");
    // Four taps without a pause, at two coins each, use up all 8. A tap swallowed as part of a
    // double click would leave coins over.
    for (int i = 0; i < 4; ++i) {
        fingers().press(0, on("buyItem1"));
        fingers().release(0, on("buyItem1"));
    }
    EXPECT_EQ(progress()->coins, 0);
}

TEST_F(Touch, TwoThumbsCanPour) {
    playBoard("1122 0000 0000");
    QTest::QTouchEventSequence thumbs = fingers();
    thumbs.press(0, on("tube0")).commit();
    // Each touch event has to report the finger that is still down as well, hence stationary().
    // The second thumb lands before the first lifts, and still tube 0 pours its two onto tube 2.
    thumbs.stationary(0).press(1, on("tube2")).commit();
    thumbs.release(0, on("tube0")).stationary(1).commit();
    thumbs.release(1, on("tube2")).commit();
    EXPECT_EQ(tubes(), "0022 0000 0011");
}

TEST_F(Touch, APressThatIsDraggedOffOrCoveredByAPanelDoesNothing) {
    const struct {
        const char* tubes;
        const char* button;
        int draggedUp;
        // Seconds between press and release. 2.5 is long enough for the win or loss panel to open
        // over the button that is being held.
        double held;
    } cases[] = {
        {"1122 0001 0000", "reshuffleButton", 80, 0},
        {"1234 0143 3412", "undoButton", 0, 2.5},      // Lost meanwhile.
        {"0111 0001 0000", "reshuffleButton", 0, 2.5}, // Won meanwhile.
    };
    for (const auto& test : cases) {
        // Finger and mouse reach the buttons as different kinds of event, so each case is played
        // with both.
        for (const bool byFinger : {true, false}) {
            SCOPED_TRACE(std::string(test.tubes) + (byFinger ? " by finger" : " by mouse"));
            playBoard(test.tubes, {{"abilityCount1", 1}, {"abilityCount2", 1}});
            pour(0, 1);
            const QPoint start = on(test.button);
            const QPoint end = start - QPoint(0, test.draggedUp);
            if (byFinger) {
                fingers().press(0, start);
                fingers().move(0, end);
                wait(test.held);
                fingers().release(0, end);
            } else {
                QTest::mousePress(window.get(), Qt::LeftButton, {}, start);
                QTest::mouseMove(window.get(), end);
                wait(test.held);
                QTest::mouseRelease(window.get(), Qt::LeftButton, {}, end);
            }
            // One of each ability at the start, so a sum of 2 means that neither was spent.
            EXPECT_EQ(progress()->abilityCount1 + progress()->abilityCount2, 2);
        }
    }
}

TEST_F(Touch, ADragFromAButtonScrollsAndBuysNothing) {
    launchWith({{"currentCoins", 8}});
    tap("shopButton");
    const QPoint start = on("buyItem2");
    fingers().press(0, start);
    // The drag goes in steps of 10 pixels with real pauses, as a scrolling list needs several
    // moves to take the press over from the button.
    for (int moved = 10; moved <= 80; moved += 10) {
        fingers().move(0, start - QPoint(0, moved));
        QTest::qWait(20);
    }
    fingers().release(0, start - QPoint(0, 80));
    // The item has moved up with the list, which proves that the drag scrolled and was not merely
    // ignored.
    EXPECT_LT(on("buyItem2").y(), start.y());
    EXPECT_EQ(progress()->coins, 8);
    EXPECT_FALSE(item("buyItem2")->property("pressed").toBool());
}

} // namespace
