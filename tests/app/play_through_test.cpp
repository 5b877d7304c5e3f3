/*
 * Wins the game from the first level to the last in one run, keeping its own tally of coins, score
 * and advertised levels to compare with what the game has saved at the end. Now and then it
 * launches again in the middle and expects the same position.
 */
#include "board/level_generation.h"
#include "support/game_test.h"

namespace {

using PlayThrough = GameTest;

/// Under the sanitizers every level is slow, so there the game is sampled from all its bands.
bool isPlayed([[maybe_unused]] int index) {
#ifdef __SANITIZE_ADDRESS__
    return index < 10 || index % 37 == 0 || index == 998;
#else
    return true;
#endif
}

TEST_F(PlayThrough, FromAFreshInstallToTheEndOfTheGame) {
    int coins = 0;
    qint64 score = 0;
    QList<int> advertisedAfter, expectedAfter;
    const auto startPlaying = [this](quint32 seed) {
        launch();
        // Nobody is watching, and drawing would take most of the time.
        window->hide();
        LevelGeneration::instance->newSeed = [seed]() mutable { return ++seed; };
        tap("playButton");
    };

    startPlaying(0);
    for (int index = 0; index < 999; ++index) {
        if (!isPlayed(index))
            continue;
        const int number = index + 1;
        ASSERT_EQ(board()->levelTMP->text(), QString("Level %1").arg(number));
        sortBoard();
        ASSERT_TRUE(board()->isWinPending()) << "level " << number;
        wait(2);

        // A level with hidden blocks pays two coins: past the designed ones that is each tenth
        // level, such as 200, and each from 802 on.
        const bool hidesBlocks = index >= designedLevelCount && (number % 10 == 0 || index >= 801);
        coins += hidesBlocks ? 2 : 1;
        score += 1000 - 10 * board()->movesTMP->text().toInt();
        // Advertisements are due after levels 7, 10, 13 and so on.
        if (number >= 7 && number % 3 == 1)
            expectedAfter += number;
        if (shows("adCloseButton")) {
            advertisedAfter += number;
            tap("adCloseButton");
        }

        // When sampling, unplayed levels are passed over in memory and saved once on reaching a
        // played one. After index 9, for example, the level moves from 10 to 37.
        while (progress()->currentLevel < 999 && !isPlayed(progress()->currentLevel)) {
            ++progress()->currentLevel;
            if (isPlayed(progress()->currentLevel))
                progress()->SaveGame();
        }
        tap("nextLevelButton");
        if (index % 222 == 0 && index > 0) {
            const QString position = tubes();
            // The new seed differs from the earlier ones, so an equal position has to come from
            // storage and not from a repeated draw.
            startPlaying(1000 * index);
            ASSERT_EQ(tubes(), position);
        }
    }

    EXPECT_TRUE(shows("finishCloseButton"));
    EXPECT_EQ(advertisedAfter, expectedAfter);
    launch();
    EXPECT_EQ(progress()->currentLevel, 999);
    EXPECT_EQ(progress()->coins, coins);
    EXPECT_EQ(progress()->totalScore, score);
    EXPECT_EQ(logged("error: "), 0);
}

} // namespace
