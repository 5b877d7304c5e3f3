/*
 * Checks how the profile, themes and level survive launches, damaged files, failing disks and
 * extreme values. Tests write files before `launch`, which loads them, then change the progress
 * and read back what was saved. When a write fails, the game keeps its state in memory and a later
 * save catches up. A file that could not be loaded is set aside under another name when a save
 * replaces it.
 */
#include "shell/audio_manager.h"
#include "shell/save_manager.h"
#include "support/game_test.h"

namespace {

struct Saves : GameTest {
    // Removes white space so that only keys, order and values are compared. Spaces inside strings
    // would go too, so it suits only files without them.
    QByteArray compactFile(const QString& name) const {
        return readFile(name).simplified().replace(" ", "");
    }
};

TEST_F(Saves, HaveExactlyTheirKeysInOrder) {
    launch();
    progress()->AddCoins(3);
    progress()->SaveThemes();
    board()->savedLevelSetup = layoutOf("1234");
    progress()->SaveLevel();

    // Compared as text, because a parsed QJsonObject sorts its keys and would hide a changed
    // order.
    EXPECT_EQ(compactFile("gameSave.json"),
              R"({"currentLevel":0,"currentCoins":3,"fileVersion":2,"currentScore":0,)"
              R"("sounds":true,"audioEffects":true,"noADS":false,)"
              R"("abilityCount1":0,"abilityCount2":0,"abilityCount3":0})");
    EXPECT_TRUE(
        compactFile("Themes.json")
            .startsWith(R"({"fileVersion":1,"themes":[)"
                        R"({"fileVersion":1,"themeID":0,"bought":true,"selected":true},)"
                        R"({"fileVersion":1,"themeID":1,"bought":false,"selected":false})"));
    EXPECT_EQ(compactFile("level.json"),
              R"({"alreadyGenerated":false,"fileVersion":1,"tubes":[)"
              R"({"slot0":1,"slot1":2,"slot2":3,"slot3":4,"slot4":0,"slot5":0}]})");
}

TEST_F(Saves, EveryValueOfTheProfileSurvivesALaunch) {
    // The score is 2^53 + 1, which a double cannot hold, so it survives only if it is read and
    // written as a 64-bit integer.
    const QJsonObject profile{
        {"currentLevel", 12}, {"currentCoins", -3},    {"currentScore", 9'007'199'254'740'993LL},
        {"fileVersion", 2},   {"audioEffects", false}, {"noADS", true},
        {"sounds", true},     {"abilityCount1", 1},    {"abilityCount2", 2},
        {"abilityCount3", 3},
    };
    launchWith(profile);
    EXPECT_EQ(progress()->coinsTMP->text(), "-3");
    EXPECT_EQ(progress()->scoreTMP->text(), "9007199254740993");
    EXPECT_EQ(progress()->currentLevelTMP->text(), "Level 13");
    QFile::remove(path("gameSave.json"));
    progress()->SaveGame();
    EXPECT_TRUE(readJson("gameSave.json") == profile);
}

TEST_F(Saves, AnOldProfileIsUsedAsItIsAndWithoutSoundsStartsSilent) {
    writeFile("gameSave.json", R"({"currentCoins": 4})");
    launch();
    EXPECT_EQ(logged("old file, needs update"), 1);
    EXPECT_EQ(progress()->coins, 4);
    tap("playButton");
    EXPECT_TRUE(audio->music.isEmpty() && audio->effects.isEmpty());
}

TEST_F(Saves, ADamagedFileIsKeptAndTheOthersStillLoad) {
    // A file is refused as a whole: when `sounds` has the wrong type, the 5 coins beside it are
    // dropped too. Other cases are cut off, go beyond int or double, or nest deeper than the
    // parser allows.
    const std::pair<QString, QByteArray> damaged[] = {
        {"gameSave.json", R"({"currentLevel": 7, "currentCo)"},
        {"gameSave.json", ""},
        {"gameSave.json", "[]"},
        {"gameSave.json", R"({"currentCoins": 5, "sounds": "loud"})"},
        {"gameSave.json", R"({"currentCoins": 99999999999})"},
        {"gameSave.json", R"({"currentScore": 1e400})"},
        {"gameSave.json", R"({"currentLevel": -1})"},
        {"gameSave.json", R"({"a":)" + QByteArray(100'000, '[')},
        {"Themes.json", R"({"themes": 3})"},
        {"level.json", R"({"tubes": [{"slot0": {}}]})"},
    };
    for (const auto& [name, content] : damaged) {
        SCOPED_TRACE(content.left(50).toStdString());
        // Good files are written first and one is then overwritten, so 9 coins or theme 2 show
        // that the file beside the damaged one still loaded.
        writeFile("gameSave.json", R"({"currentCoins": 9})");
        writeFile("Themes.json", R"({"themes": [{"themeID": 2, "selected": true}]})");
        writeFile(name, content);
        log.clear();
        launch();
        EXPECT_EQ(progress()->coins, name == "gameSave.json" ? 0 : 9);
        EXPECT_EQ(ThemeManager::instance->currentTheme->themeID, name == "Themes.json" ? 0 : 2);

        progress()->SaveGame();
        progress()->SaveThemes();
        progress()->SaveLevel();
        const QString report = log.filter("error: The damaged " + path(name)).value(0);
        EXPECT_EQ(readFile(report.section('/', -1)), content);
    }
    // Eight of the cases damage the same `gameSave.json`, so the copies need names that do not
    // overwrite each other.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.damaged*"}).size(), std::ssize(damaged));
}

TEST_F(Saves, AFileThatCannotBeReadStaysUntilASaveReplacesItAndIsKeptThen) {
    // Makes a folder of that name, which cannot be read as a file.
    writeFile("gameSave.json/content", "precious");
    launch();
    diskFails = true;
    progress()->AddCoins(1);
    EXPECT_EQ(readFile("gameSave.json/content"), "precious");

    diskFails = false;
    // The first save moves the folder aside and the second must not make another copy. The
    // addition whose save failed is still in memory, so the coins come to 3.
    progress()->AddCoins(1);
    progress()->AddCoins(1);
    EXPECT_EQ(readFile("gameSave.json.damaged/content"), "precious");
    EXPECT_EQ(readJson("gameSave.json")["currentCoins"], 3);
    EXPECT_EQ(QDir(folder.path()).entryList({"gameSave*"}).size(), 2);
}

TEST_F(Saves, OneThatFailedIsMadeUpForSoonOrAtQuitUnlessALaterOneSucceeds) {
    const struct {
        // The failed save is made up for by a retry after a while, by the old game ending when
        // `launch` replaces it, or by a newer save that includes it: 50 + 1 = 51.
        std::function<void()> then;
        int coins;
    } cases[] = {
        {[this] { wait(2); }, 50},
        {[this] { launch(); }, 50},
        {[] { progress()->AddCoins(1); }, 51},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        launchWith({});
        diskFails = true;
        progress()->AddCoins(50);
        wait(9);
        diskFails = false;
        test.then();
        EXPECT_EQ(readJson("gameSave.json")["currentCoins"], test.coins);
        EXPECT_FALSE(time->nextDue()) << "No timer runs while everything is saved";
        launch();
        EXPECT_EQ(progress()->coins, test.coins);
    }
}

TEST_F(Saves, AFailedWriteIsLoggedAndPlayGoesOn) {
    writeFile("in the way", "");
    services.dataFolder = path("in the way");
    launch();
    tap("playButton");
    sortBoard();
    wait(1.3);
    EXPECT_EQ(progress()->currentLevel, 1);
    EXPECT_GT(logged("error: Cannot write " + SaveManager::saveFilePath()), 0);
    EXPECT_FALSE(SaveManager::LoadGame());
    EXPECT_EQ(logged("error: Save file not found!"), 1);
}

TEST_F(Saves, CountsStopAtTheirLimits) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr qint64 highestScore = std::numeric_limits<qint64>::max();
    launchWith({{"currentCoins", most},
                {"currentLevel", most},
                {"currentScore", highestScore - 1},
                {"abilityCount1", most - 1}});
    progress()->AddCoins(5);
    progress()->CalculateScore(0);
    EXPECT_EQ(progress()->coins, most);
    EXPECT_EQ(progress()->totalScore, highestScore);
    // The shown level is one above the largest int, so the sum has to be made in a wider type.
    EXPECT_TRUE(progress()->currentLevelTMP->text().startsWith("Level 2147483648"));

    tap("shopButton");
    tap("buyItem1");
    EXPECT_EQ(progress()->abilityCount1, most);
    // Taking 2147483647 three times from at most that amount would give -4294967294 or less, so
    // the coins stop at the lowest int.
    for (int i = 0; i < 3; ++i)
        progress()->RemoveCoins(most);
    EXPECT_EQ(progress()->coins, std::numeric_limits<int>::min());
}

TEST_F(Saves, TesterSwitchesOverrideThem) {
    launchWith({{"currentLevel", 3}, {"currentCoins", 9}});
    // The tester level replaces the saved 3, while the coins are added to the saved 9. Experiment
    // mode then starts from zero in spite of the save.
    launch({{"testingLevel", 25}, {"addTestingCoins", 100}});
    EXPECT_EQ(progress()->currentLevelTMP->text(), "Level 26");
    EXPECT_EQ(progress()->coins, 109);
    launch({{"experimentMode", true}});
    EXPECT_EQ(progress()->currentLevel + progress()->coins, 0);
}

} // namespace
