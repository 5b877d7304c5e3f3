/*
 * Uses undo, reshuffle and a third ability on prepared boards and checks charges, cooldown,
 * histories and the blocks themselves. A board is written as one group of digits per tube, from
 * the top place down, with 0 for an empty place. Time matters throughout, because abilities share
 * a cooldown of two seconds and poured blocks need about half a second to land.
 */
#include "support/game_test.h"

namespace {

using Abilities = GameTest;

TEST_F(Abilities, UndoTakesBackWhatWasMovedAndRefundsNoMove) {
    playBoard("1112 0013 0000", {{"abilityCount1", 3}});
    tap("undoButton");
    EXPECT_EQ(progress()->abilityCount1, 3) << "There is nothing to undo yet";

    pour(0, 1);
    // The first pour moved two of the three 1s and this one moves the last, so the undo below
    // takes back only this pour and drops the lift from tube 1.
    pour(0, 2);
    tap("tube1");
    tap("undoButton");
    EXPECT_EQ(tubes(), "0012 1113 0000");
    EXPECT_FALSE(board()->selectedTube);
    EXPECT_EQ(readJson("gameSave.json")["abilityCount1"], 2);
    EXPECT_EQ(board()->abilities[0]->countTMP->text(), "2");

    wait(2);
    tap("undoButton");
    wait(0.55);
    EXPECT_EQ(tubesShown(), "1112 0013 0000");
    // The first pour was cut short and counted no move, the second counted one, and neither undo
    // changes that or shortens moveHistory.
    EXPECT_EQ(board()->currentMoves, 1);
    EXPECT_EQ(board()->moveHistory.size(), 2);
}

TEST_F(Abilities, TheHistoriesKeepTheirLastTenAndFifteenPours) {
    playBoard("0001 0000 0222");
    for (int i = 0; i < 16; ++i)
        pour(i % 2, 1 - i % 2);
    EXPECT_EQ(board()->moveHistoryForAbility.size(), 10);
    EXPECT_EQ(board()->moveHistory.size(), 15);
    // Sixteen pours overflow the list by one. The very first, out of tube 0, is dropped, so the
    // oldest one left comes out of tube 1.
    EXPECT_EQ(board()->moveHistory.first().source, board()->slots[1]);
}

TEST_F(Abilities, ShareACooldownThatEndsEvenInTheMenu) {
    playBoard("1122 2211 0000 0000", {{"abilityCount1", 1}, {"abilityCount2", 2}});
    tap("reshuffleButton");
    pour(0, 2);
    wait(1.9);
    tap("undoButton");
    tap("reshuffleButton");
    // Three charges were there at the start and only the first reshuffle spent one, as 1.9 seconds
    // are still within the cooldown.
    EXPECT_EQ(progress()->abilityCount1 + progress()->abilityCount2, 2);

    tap("pauseButton");
    tap("giveUpButton");
    // The last tenth of the two seconds passes in the menu, so the reshuffle below must work at
    // once.
    wait(0.1);
    tap("playButton");
    tap("reshuffleButton");
    wait(2);
    tap("reshuffleButton");
    EXPECT_EQ(progress()->abilityCount2, 0) << "The last charge is spent, and no more";
    EXPECT_FALSE(board()->abilities[0]->property("spent").toBool());
    EXPECT_TRUE(board()->abilities[1]->property("spent").toBool());
}

TEST_F(Abilities, TheThirdSpendsAChargeOnNothing) {
    playBoard("1122 2211 0000 0000", {{"abilityCount3", 1}});
    board()->abilities[0]->abilityID = 3;
    board()->abilities[0]->UpdateData();
    tap("undoButton");
    EXPECT_EQ(readJson("gameSave.json")["abilityCount3"], 0);
    EXPECT_EQ(tubes(), "1122 2211 0000 0000");
}

TEST_F(Abilities, AReshuffleMovesOnlyUnfinishedBlocksAndForgetsLiftAndHistory) {
    playBoard("0111 1234 2345 3456 4562 5623 0056 0000", {{"abilityCount2", 1}});
    // This completes 1111 in tube 0, which the reshuffle must then leave alone.
    pour(1, 0);
    wait(0.55);
    pour(2, 7);
    tap("tube3");
    const QString before = tubes();
    tap("reshuffleButton");

    const QString after = tubes();
    EXPECT_NE(after, before);
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
    const QRegularExpression block("[1-8]");
    // With the colours masked, the strings match only if the empty places stayed where they were.
    EXPECT_EQ(QString(after).replace(block, "x"), QString(before).replace(block, "x"));
    EXPECT_TRUE(after.startsWith("1111"));
    // The pour into tube 7 had only just begun, yet nothing may be left in flight.
    EXPECT_EQ(tubesShown(), after);
    EXPECT_FALSE(board()->selectedTube);
    EXPECT_THAT(board()->moveHistoryForAbility, testing::IsEmpty());
    EXPECT_THAT(board()->moveHistory, testing::IsEmpty());
    EXPECT_FALSE(TubeManager::canRearange);
}

} // namespace
