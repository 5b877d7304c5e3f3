/*
 * Checks pouring from the first tap to the landing of the blocks. The held layout changes at once,
 * while moving blocks are drawn as temporary ones that land about half a second later, so the
 * tests compare held and shown tubes at chosen moments. They cover the rules, interrupted flights,
 * the sealing of finished tubes and the uncovering of hidden blocks.
 */
#include "support/game_test.h"

namespace {

using Pouring = GameTest;

TEST_F(Pouring, FollowsTheRules) {
    // A null result means that the board stays as it was. A pour cut short is recorded but counts
    // no move: of three 1s only two fit onto 0013, which makes two sounds.
    const struct {
        const char* what;
        int source, target;
        const char* after;
        int moves, recorded, sounds;
    } cases[] = {
        {"onto an empty tube", 0, 4, "0002 0013 0024 1234 0111 0001", 1, 1, 3},
        {"an exact fit", 0, 5, "0002 0013 0024 1234 0000 1111", 1, 1, 3},
        {"cut short", 0, 1, "0012 1113 0024 1234 0000 0001", 0, 1, 2},
        {"onto another colour", 0, 2, nullptr, 0, 0, 0},
        {"onto a full tube", 0, 3, nullptr, 0, 0, 0},
        {"back onto itself", 0, 0, nullptr, 0, 0, 0},
        {"out of an empty tube", 4, 4, nullptr, 0, 0, 0},
    };
    const char* start = "1112 0013 0024 1234 0000 0001";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        playBoard(start);
        audio->effects.clear();
        pour(test.source, test.target);
        EXPECT_EQ(tubes(), test.after ? test.after : start);
        EXPECT_EQ(board()->movesTMP->text(), QString::number(test.moves));
        EXPECT_EQ(board()->moveHistory.size(), test.recorded);
        EXPECT_EQ(board()->moveHistoryForAbility.size(), test.recorded);
        EXPECT_EQ(audio->effects.count("move_block"), test.sounds);
        EXPECT_FALSE(board()->selectedTube);
        // Blocks are still in the air after 0.45 seconds and have landed after 0.55.
        wait(0.55);
        EXPECT_EQ(tubesShown(), tubes());
        EXPECT_THAT(visible<TempBlock>(), testing::IsEmpty());
    }
}

TEST_F(Pouring, ATapLiftsTheTopRunAndTheBackgroundPutsItBack) {
    playBoard("3353 0005 0000");
    tap("tube0");
    // The third 3 lies below the 5 and does not belong to the top run.
    EXPECT_EQ(board()->cubesCount, 2);
    EXPECT_EQ(visible<TempBlock>().size(), 2);
    // Lifted blocks still count as shown in their places until they are poured.
    EXPECT_EQ(tubesShown(), "3353 0005 0000");

    tapAt({3, 100});
    EXPECT_FALSE(board()->selectedTube);
    EXPECT_THAT(visible<TempBlock>(), testing::IsEmpty());
}

TEST_F(Pouring, BlocksShowInTheirPlacesOnlyWhenTheyLand) {
    playBoard("1122 0000 0000");
    pour(0, 1);
    wait(0.45);
    EXPECT_EQ(tubesShown(), "0022 0000 0000");
    wait(0.1);
    EXPECT_EQ(tubesShown(), "0022 0011 0000");
}

TEST_F(Pouring, APourCutShortLogsTheFreePlacesOfEachBlock) {
    playBoard("1112 0013 0000");
    log.clear();
    pour(0, 1);
    // Two places are free for the first block and one for the second. The third block finds none
    // and logs nothing.
    EXPECT_EQ(log, QStringList({"2", "1"}));
}

TEST_F(Pouring, ATapOnAFullTubeRecordsNothingAfterAnEarlierPour) {
    playBoard("1123 1234 0000 0000");
    pour(0, 2);
    pour(0, 1);
    EXPECT_EQ(board()->moveHistoryForAbility.size(), 1);
    EXPECT_EQ(board()->moveHistory.size(), 1);
}

TEST_F(Pouring, NoPlaceShowsABlockThatLeftItDuringItsFlight) {
    const std::function<void()> interruptions[] = {
        [this] { pour(2, 3); },
        [this] { tap("undoButton"); },
        [this] { tap("reshuffleButton"); },
    };
    for (const auto& interrupt : interruptions) {
        playBoard("1122 2211 0000 0000", {{"abilityCount1", 1}, {"abilityCount2", 1}});
        pour(0, 2);
        // The blocks are in mid-flight to tube 2 when it is poured out, undone or reshuffled.
        wait(0.3);
        interrupt();
        wait(0.6);
        EXPECT_EQ(tubesShown(), tubes());
        EXPECT_THAT(visible<TempBlock>(), testing::IsEmpty());
    }
}

TEST_F(Pouring, AFlyingBlockBelongsToItsFlightAlone) {
    playBoard("0012 0000 0000");
    pour(0, 1);
    const QPointer block = visible<TempBlock>().at(0);
    // The block must not be a child of this item. It goes with the window instead, and the
    // QPointer turns null when that happens.
    delete board()->tempSlotParent;
    ASSERT_TRUE(block);
    window.reset();
    EXPECT_FALSE(block);
}

TEST_F(Pouring, FinishingATubeEndsALiftFromItAndSealsIt) {
    playBoard("0012 0111 0222 0000");
    pour(0, 1);
    // The last 1 is still in flight, so the tube is full but not yet finished and can be lifted.
    // Its landing then ends the lift.
    tap("tube1");
    EXPECT_EQ(board()->cubesCount, 4);
    wait(0.55);
    EXPECT_TRUE(board()->slots[1]->finished);
    EXPECT_FALSE(board()->selectedTube);
    EXPECT_THAT(board()->moveHistoryForAbility, testing::IsEmpty());

    pour(1, 3);
    EXPECT_EQ(tubes(), "0002 1111 0222 0000");
    // The tap on the finished tube is ignored, so tube 0 stays lifted.
    pour(0, 1);
    EXPECT_EQ(board()->selectedTube, board()->slots[0]) << "A finished tube leaves the lift alone";
}

TEST_F(Pouring, RevealsTheHiddenRunThatItUncovers) {
    // slot0 is the top place, and the two empty objects are empty tubes.
    writeFile("level.json", R"({"alreadyGenerated": true, "fileVersion": 1, "tubes": [
        {"slot0": 1, "slot1": 2, "slot2": 2, "slot3": 1},
        {"slot0": 2, "slot1": 2, "slot2": 1, "slot3": 1},
        {"slot0": 3, "slot1": 3, "slot2": 3, "slot3": 3},
        {"slot0": 4, "slot1": 4, "slot2": 4, "slot3": 4},
        {"slot0": 5, "slot1": 5, "slot2": 5, "slot3": 5},
        {"slot0": 6, "slot1": 6, "slot2": 6, "slot3": 6}, {}, {}]})");
    // Index 69 is level 70, a tenth level, so everything below the top run is hidden except in
    // tubes of one colour.
    playLevel(69);
    EXPECT_EQ(tubesShown(), "1??? 22?? 3333 4444 5555 6666 0000 0000");
    pour(0, 6);
    EXPECT_THAT(tubesShown().toStdString(), testing::StartsWith("022? "));

    // A reshuffle can leave a hidden block in the top run. Pouring it must uncover its place.
    board()->slots[0]->slots[2]->setHidden(true);
    tap("tube0");
    // The lifted block keeps the hidden picture, although its place must show nothing hidden once
    // it is gone.
    EXPECT_EQ(board()->tempSlots[1]->image->sprite().fileName(), "hidden.svg");
    tap("tube7");
    wait(0.55);
    EXPECT_EQ(tubesShown(), "0001 22?? 3333 4444 5555 6666 0001 0022");
}

} // namespace
