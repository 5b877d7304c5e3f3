/*
 * Checks the levels the game is played on, both the designed list and the randomly drawn ones.
 * Designed levels are verified for shape, distinctness and difficulty, and compared with the
 * output of the tool that makes them. For random levels the tests fix the seed and check size,
 * hidden tubes, repair, solvability and reuse of the stored layout. The last tests feed in broken
 * data and expect a log line and a playable game.
 */
#include "board/level_checker.h"
#include "board/level_generation.h"
#include "platform/storage/files.h"
#include "platform/storage/json_writer.h"
#include "shell/save_records.h"
#include "support/game_test.h"

#include <QProcess>

namespace {

using Levels = GameTest;

TEST_F(Levels, TheDesignedOnesAreDistinctSolvableAndGrowHarder) {
    launch();
    EXPECT_EQ(logged("error on level"), 0);
    const auto& levels = GameManager::instance->levels;
    ASSERT_EQ(levels.size(), designedLevelCount);
    for (const GenerateTubeHelper& design : levels) {
        SCOPED_TRACE(design.level);
        const LevelBand shape{design.level, 4, int(design.tubes.size()) - 2};
        EXPECT_TRUE(shape.fits(design.tubes));
        // The count includes the level itself, so one means that no other level has the same
        // tubes.
        EXPECT_EQ(std::ranges::count(levels, design.tubes, &GenerateTubeHelper::tubes), 1);
        for (int id = 1; id <= 6; ++id)
            EXPECT_FALSE(design.tubes.contains(InsideTubeHelper{id, id, id, id}));
        // The shortest solution is asked for, so its length is the least number of pours a player
        // needs.
        const auto pours = solve(design.tubes, 4, Solution::Shortest);
        ASSERT_TRUE(pours);
        EXPECT_GE(pours->size(), design.level > 40 ? 18 : 2);
    }
}

TEST_F(Levels, TheToolMakesTheDesignedOnesAgain) {
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/decant-levels", {});
    ASSERT_TRUE(tool.waitForFinished(-1));
    // The output must match byte for byte, so changing the tool or the file alone fails here.
    EXPECT_TRUE(tool.readAllStandardOutput() == files::read(SOURCE_FOLDER "/assets/levels.json"));
}

TEST_F(Levels, TheCheckerReportsWrongCountsOfTheFirstSixColours) {
    launch();
    GameManager::instance->levels = {{12, layoutOf("11112 2225 5555 7000")}};
    log.clear();
    the<LevelChecker>()->CheckLevelErrors();
    // Colour 2 is reported with three blocks although the layout holds four, because the one in
    // the fifth place of the first tube is not counted. Colour 5 has five. The absent colours and
    // the single 7 are not reported.
    EXPECT_EQ(log, QStringList({"error on level: 12 Blocks contaiment: 3 Category: 2",
                                "error on level: 12 Blocks contaiment: 5 Category: 5"}));
}

// The indices sit on both sides of each change, such as 348 with four places and 349 with five.
// Each tenth level hides as many tubes as it has colours, so index 79, level 80, hides seven. The
// other levels hide two tubes from index 801 and four from index 900.
TEST_F(Levels, EachBandHasItsSizeAndItsHiddenTubes) {
    const struct {
        int index, height, colours, hiddenTubes;
    } cases[] = {
        {50, 4, 6, 0},  {59, 4, 6, 6},  {78, 4, 6, 0},  {79, 4, 7, 7},  {138, 4, 7, 0},
        {139, 4, 8, 8}, {348, 4, 8, 0}, {349, 5, 6, 6}, {398, 5, 6, 0}, {399, 5, 7, 7},
        {448, 5, 7, 0}, {449, 5, 8, 8}, {698, 5, 8, 0}, {699, 6, 6, 6}, {768, 6, 6, 0},
        {769, 6, 7, 7}, {800, 6, 7, 0}, {801, 6, 7, 2}, {858, 6, 7, 2}, {859, 6, 8, 8},
        {898, 6, 8, 2}, {900, 6, 8, 4}, {998, 6, 8, 4},
    };
    playLevel(2);
    LevelGeneration::instance->newSeed = [] { return 1; };
    for (const auto& test : cases) {
        if (test.index < designedLevelCount)
            continue;
        SCOPED_TRACE(test.index);
        board()->ResetLevel();
        // A random level is kept once generated, so the flag must be cleared to have a new one
        // drawn.
        board()->levelAlreadyGenerated = false;
        progress()->currentLevel = test.index;
        board()->StartNewGame();
        EXPECT_TRUE((LevelBand{0, test.height, test.colours}.fits(layoutOf(tubes()))));
        EXPECT_EQ(tubesShown().split(' ').filter("?").size(), test.hiddenTubes);
    }
    // Levels are numbered from 1 here, so index 998 is level 999 and there is no level 1000.
    EXPECT_FALSE(LevelGeneration::instance->GenerateRandomLevel(1000));

    playLevel(designedLevelCount - 1);
    EXPECT_TRUE(layoutOf(tubesShown()) == GameManager::instance->levels.last().tubes);
}

TEST_F(Levels, TheRepairComparesFourPlacesOfTheLastTwoTubes) {
    // A tube among the last two whose first four places are equal swaps its second and fourth
    // place with the tube before it. So 1256 3333 becomes 1353 3236. The first tube stays uniform
    // in the first case, and 22224 counts as uniform because its fifth place is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"4444 1256 3333", "4444 1353 3236"},
        {"1256 4444 1213", "1454 4246 1213"},
        {"11311 13563 22224", "11311 12523 23264"},
    };
    for (const auto& [drawn, repaired] : cases) {
        Layout layout = layoutOf(drawn);
        LevelGeneration::repairUniformTubes(layout);
        EXPECT_TRUE(layout == layoutOf(repaired)) << drawn;
    }
}

TEST_F(Levels, ADrawThatCannotBeWonIsDrawnAgain) {
    EXPECT_FALSE(solve(layoutOf("3771 6431 6614 1263 3885 5778 4485 2252 0000 0000"), 4));

    constexpr quint32 unluckySeed = 59389;
    QRandomGenerator random(unluckySeed);
    ASSERT_FALSE(solve(LevelGeneration::drawLayout(*bandOf(200), random), 4));
    LevelGeneration generator;
    // The seed is the same each time it is asked for, so starting over from it would only repeat
    // the unwinnable layout.
    generator.newSeed = [] { return unluckySeed; };
    EXPECT_TRUE(solve(*generator.GenerateRandomLevel(200), 4));
}

TEST_F(Levels, ARandomOneStaysTheSameUnlessATesterSwitchIsOn) {
    playLevel(designedLevelCount);
    const QString generated = tubes();
    pour(0, 7);
    tap("pauseButton");
    tap("pauseRestartButton");
    EXPECT_EQ(tubes(), generated);
    playLevel(designedLevelCount);
    EXPECT_EQ(tubes(), generated);

    // Either switch alone must make the game ignore the stored layout and draw again.
    for (const QVariantMap& tester : {QVariantMap{{"testingLevel", designedLevelCount}},
                                      QVariantMap{{"testerAbilities", true}}}) {
        const QString before = tubes();
        launch(tester);
        tap("playButton");
        EXPECT_NE(tubes(), before);
    }
}

TEST_F(Levels, AStoredLayoutThatDoesNotFitIsGeneratedAnew) {
    // In turn: a tube is missing, the tubes are too high, colour 6 has a block too few, a block
    // sits above an empty place, and colour 9 is out of range.
    const char* misfits[] = {
        "1111 2222 3333 4444 5555 6666 0000",      "11111 22222 33333 44444 55555 66666 0 0",
        "1111 2222 3333 4444 5555 6665 0000 0000", "1111 2222 3333 4444 5555 6660 0006 0000",
        "1111 2222 3333 4444 5555 9999 0000 0000",
    };
    for (const char* stored : misfits) {
        // The layout is marked as generated, so its shape is the reason for turning it down.
        writeFile("level.json", json::indented(LevelData{true, 1, layoutOf(stored)}));
        log.clear();
        playLevel(designedLevelCount);
        EXPECT_EQ(logged("error: The stored layout does not fit"), 1) << stored;
        EXPECT_TRUE(bandOf(designedLevelCount + 1)->fits(layoutOf(tubes())));
    }
}

TEST_F(Levels, WhatTheSceneLacksIsLoggedAndPlayGoesOn) {
    playBoard("0091 0000 0000");
    pour(0, 1);
    // A block without a catalogue entry still follows the pouring rules.
    EXPECT_EQ(tubes(), "0001 0009 0000");
    EXPECT_GT(logged("error: The block catalogue has no id 9"), 0);

    GameManager::instance->levels.clear();
    tap("pauseButton");
    tap("pauseRestartButton");
    EXPECT_EQ(logged("error: There is no designed level"), 1);
}

} // namespace
