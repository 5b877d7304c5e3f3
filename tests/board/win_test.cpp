/*
 * Plays boards that one pour finishes and checks what the win books, and when: score, coins, next
 * level, saved profile and advertisement. Apart from the hidden level, the tests load lastPour,
 * call pour(0, 1) and move the clock on with wait(). The lengths of the waits matter, because the
 * win stays pending for almost two seconds after the pour and the checks look before, during and
 * after that gap.
 */
#include "shell/win_menu.h"
#include "support/game_test.h"

namespace {

using Winning = GameTest;

/// Pouring tube 0 onto tube 1 wins.
constexpr auto lastPour = "0111 0001 0000";

TEST_F(Winning, BooksTheLevelOnceAfterAWait) {
    playBoard(lastPour, {{"currentScore", 5}});
    // Set to false so that the last check of this part proves that the win turned it back on.
    TubeManager::canRearange = false;
    // The label changes just before the coins are saved.
    QJsonValue levelSavedByThen;
    // The slot reads the save at the moment the coin label changes. It must still find level 2
    // there, as 3 would mean that the level was saved ahead of its coin.
    QObject::connect(progress()->coinsTMP, &Label::textChanged,
                     [&] { levelSavedByThen = readJson("gameSave.json").value("currentLevel"); });
    pour(0, 1);
    // The panel is shut 1.75 seconds after the pour and open at 1.85, which pins the delay to that
    // tenth of a second.
    wait(1.75);
    EXPECT_FALSE(isOpen(TubeManager::WinPanel));
    wait(0.1);
    EXPECT_TRUE(isOpen(TubeManager::WinPanel));
    EXPECT_EQ(the<WinMenu>()->scoreTMP->text(), "990");
    EXPECT_EQ(the<WinMenu>()->coinsTMP->text(), "+1");
    EXPECT_EQ(levelSavedByThen, 2) << "The level is never on disk without its coins";
    EXPECT_TRUE(TubeManager::canRearange);

    // A second check of the finished board must book nothing more: 5 + 990 = 995 points, one coin,
    // one level and one sound.
    board()->CheckForFinishedLevel();
    wait(5);
    const QJsonObject profile = readJson("gameSave.json");
    EXPECT_EQ(profile["currentLevel"], 3);
    EXPECT_EQ(profile["currentCoins"], 1);
    EXPECT_EQ(profile["currentScore"], 995);
    EXPECT_EQ(audio->effects.count("win"), 1);

    tap("winMenuButton");
    EXPECT_EQ(progress()->currentLevelTMP->text(), "Level 4");
    EXPECT_EQ(progress()->scoreTMP->text(), "995");
}

TEST_F(Winning, AHiddenLevelPaysTwoCoinsAndManyMovesScoreBelowZero) {
    playLevel(339);
    sortBoard();
    // One move pays 990 and 120 moves pay -200, which fits 1000 less 10 for each move, with no
    // floor at zero.
    board()->currentMoves = 120;
    wait(1.3);
    EXPECT_EQ(the<WinMenu>()->coinsTMP->text(), "+2");
    EXPECT_EQ(progress()->coins, 2);
    EXPECT_EQ(progress()->totalScore, -200);
    EXPECT_EQ(readJson("level.json")["alreadyGenerated"], false);
    EXPECT_FALSE(TubeManager::hiddenLevel);
}

TEST_F(Winning, WhileItIsPendingNothingLeavesOrChangesTheBoard) {
    playBoard(lastPour, {{"abilityCount2", 1}});
    pour(0, 1);
    // By now the pour shows in tubes() but the panel is not open, so the buttons can still be
    // reached and must do nothing.
    wait(0.6);
    for (const char* button :
         {"reshuffleButton", "pauseButton", "pauseRestartButton", "giveUpButton"})
        tap(button);
    EXPECT_EQ(tubes(), "0000 1111 0000");
    EXPECT_EQ(progress()->abilityCount2, 1);

    wait(1.3);
    EXPECT_EQ(progress()->totalScore, 990);
    tap("nextLevelButton");
    EXPECT_EQ(board()->levelTMP->text(), "Level 4");
    EXPECT_FALSE(isOpen(TubeManager::PausePanel) || isOpen(TubeManager::WinPanel));
}

TEST_F(Winning, AReshuffleDuringTheLastFlightDoesNotPreventIt) {
    playBoard(lastPour, {{"abilityCount2", 1}});
    pour(0, 1);
    wait(0.3);
    tap("reshuffleButton");
    wait(2);
    EXPECT_TRUE(isOpen(TubeManager::WinPanel));
}

TEST_F(Winning, TheFirstCheckAfterAWinRunsNoLossRule) {
    playBoard(lastPour);
    // Pouring here leaves 0234 1143 3412, whose tops 2, 1 and 3 match nowhere, so no move remains.
    // The loss panel must stay shut all the same.
    GameManager::instance->levels[3].tubes = layoutOf("1234 0143 3412");
    pour(0, 1);
    wait(2);
    tap("nextLevelButton");
    pour(0, 1);
    wait(3);
    EXPECT_FALSE(isOpen(TubeManager::LossPanel));
    EXPECT_FALSE(board()->levelFinished);
}

TEST_F(Winning, AnInterstitialNeedsItsLevelTheNetworkAndAdvertisementsOn) {
    const struct {
        // Indexes 6 and 9 bring an interstitial and 3 and 7 do not; the last two rows take 6 and
        // remove one condition each.
        int index;
        bool online, noAds, shown;
    } cases[] = {{6, true, false, true},  {9, true, false, true},   {3, true, false, false},
                 {7, true, false, false}, {6, false, false, false}, {6, true, true, false}};
    auto* ads = replace<FakeAds>(services.ads);
    for (const auto& test : cases) {
        device->online = test.online;
        ads->calls.clear();
        playBoard(lastPour, {{"currentLevel", test.index}, {"noADS", test.noAds}});
        pour(0, 1);
        wait(3);
        EXPECT_EQ(ads->calls.contains("show Interstitial_Android"), test.shown) << &test - cases;
    }
}

} // namespace
