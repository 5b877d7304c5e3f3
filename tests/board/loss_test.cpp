/*
 * Checks when a board counts as lost: two seconds after the last pour, if no pour is left or only
 * the same one back and forth. The tests pour on small boards, step just short of the deadline and
 * just past it, and look for the loss panel. Others leave the board while the check is pending or
 * open the loss panel over the pause panel, and then make sure that nothing lingers.
 */
#include "shell/lost_menu.h"
#include "support/game_test.h"

namespace {

using Losing = GameTest;

/// Pouring tube 0 onto tube 1 leaves no pour.
constexpr auto deadEnd = "1234 0143 3412";

TEST_F(Losing, AStuckBoardIsLostTwoSecondsAfterTheLastPour) {
    playBoard("1234 0143 3412 0005 5555");
    pour(0, 1);
    wait(2.5);
    EXPECT_FALSE(isOpen(TubeManager::LossPanel)) << "A pour is still possible";

    playBoard(deadEnd);
    // This gives 0234 1143 3412. Only tube 0 has room and it would take a 2, but the other tops
    // are 1 and 3.
    pour(0, 1);
    wait(1.99);
    EXPECT_FALSE(isOpen(TubeManager::LossPanel));
    wait(0.02);
    EXPECT_TRUE(isOpen(TubeManager::LossPanel));
    EXPECT_EQ(audio->effects.last(), "lose");
    EXPECT_THAT(the<LostMenu>()->lostTexts,
                testing::Contains(the<LostMenu>()->lostTextTMP->text()));
}

TEST_F(Losing, ALaterPourPutsTheCheckOff) {
    playBoard("1234 0143 5412 0534");
    pour(0, 1);
    wait(1);
    pour(2, 3);
    // The board has been stuck since the first pour, so a check that was not put off would have
    // opened the panel by now. The second pour moves it from 2 to 3 seconds.
    wait(1.5);
    EXPECT_FALSE(isOpen(TubeManager::LossPanel));
    wait(0.6);
    EXPECT_TRUE(isOpen(TubeManager::LossPanel));
}

TEST_F(Losing, PouringBackAndForthLosesOnlyWhenNothingElseIsLeft) {
    const struct {
        const char* tubes;
        bool lost, historyKept;
    } cases[] = {
        {"1123 0132 2334", true, true},
        {"1123 0132 2334 0000", false, false},
        {"1123 0132 0034 3214", false, true},
        {"1123 0132 0034 0035", false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.tubes);
        playBoard(test.tubes);
        pour(0, 1);
        // Only one 1 fits into tube 1, and this pour returns it, so the board is back at its
        // start. In the first case the same pour is still possible, yet the board is lost.
        pour(1, 0);
        wait(2.1);
        EXPECT_EQ(isOpen(TubeManager::LossPanel), test.lost);
        EXPECT_EQ(!board()->moveHistory.isEmpty(), test.historyKept);
        EXPECT_EQ(tubes(), test.tubes) << "The simulated pours leave no trace";
    }
}

TEST_F(Losing, TheLoopTestSkipsItsOldestPairsAndMatchesDestroyedTubes) {
    playBoard("0001 0000 0000");
    TubeSlot* a = board()->slots[0];
    TubeSlot* b = board()->slots[1];
    TubeSlot* c = board()->slots[2];
    const RecordedPour ab{a, b, 1}, ba{b, a, 1}, ac{a, c, 1}, gone{nullptr, nullptr, 1};
    // The pair ab, ba counts as a loop when it is the whole list or comes third and fourth of
    // five, but not at the start of three or in the middle of four. Pours with a different number
    // of blocks do not cancel out, and destroyed tubes are null and compare as equal.
    const std::pair<QList<RecordedPour>, bool> cases[] = {
        {{ab}, false},         {{ab, ba}, true},          {{ab, {b, a, 2}}, false},
        {{ab, ba, ac}, false}, {{ac, ab, ba, ac}, false}, {{ac, ac, ab, ba, ac}, true},
        {{gone, gone}, true},  {{gone, ab}, false},
    };
    for (const auto& test : cases) {
        board()->moveHistory = test.first;
        EXPECT_EQ(board()->DetectMoveLoop(), test.second) << "case " << &test - cases;
    }
}

TEST_F(Losing, LeavingEndsPendingChecksAndRemovesLooseBlocks) {
    playBoard(deadEnd);
    pour(0, 1);
    // The player leaves with a check pending and a block lifted, and both must be gone afterwards.
    tap("tube2");
    tap("pauseButton");
    tap("giveUpButton");
    wait(3);
    EXPECT_FALSE(audio->effects.contains("lose"));
    tap("playButton");
    EXPECT_FALSE(isOpen(TubeManager::LossPanel));
    EXPECT_THAT(visible<TempBlock>(), testing::IsEmpty());
}

TEST_F(Losing, APanelOverThePausePanelLeavesNeitherOpen) {
    for (const char* wayOut : {"lossRestartButton", "lossMenuButton"}) {
        playBoard(deadEnd);
        pour(0, 1);
        // Pausing does not stop the check, so the loss panel opens over the pause panel.
        tap("pauseButton");
        wait(2.1);
        tap(wayOut);
        if (shows("playButton"))
            tap("playButton");
        EXPECT_EQ(tubes(), deadEnd);
        EXPECT_FALSE(isOpen(TubeManager::PausePanel) || isOpen(TubeManager::LossPanel));
        // Restarting clears the history, while the way through the menu keeps it.
        EXPECT_EQ(board()->moveHistory.isEmpty(), wayOut == QString("lossRestartButton"));
    }
}

} // namespace
