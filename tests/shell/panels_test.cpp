/*
 * Taps through the panels around the game and checks what they change on screen, in the saved
 * profile, in sound and on the device. Levels count from 0 inside and from 1 on screen, so a shown
 * level is one higher than `currentLevel`. A second `launch` within a test starts from what the
 * earlier run saved.
 */
#include "support/game_test.h"

namespace {

using Panels = GameTest;

TEST_F(Panels, ThePauseToggleSavesAtOnceAndTheSettingsToggleWithSave) {
    playLevel(2);
    tap("pauseButton");
    // Drops the sounds of play so far, so that an empty list below shows the tap itself was
    // silent.
    audio->effects.clear();
    tap("pauseSoundButton");
    EXPECT_EQ(readJson("gameSave.json")["sounds"], false);
    EXPECT_TRUE(audio->music.isEmpty() && audio->effects.isEmpty());

    tap("giveUpButton");
    tap("settingsButton");
    EXPECT_EQ(the<SettingsPanel>()->soundsIMG->sprite().fileName(), "sound_off.svg");
    tap("settingsSoundButton");
    EXPECT_EQ(the<SettingsPanel>()->soundsIMG->sprite().fileName(), "sound_on.svg");
    // The new setting is heard at once, yet the file keeps the old value until the save button is
    // tapped.
    EXPECT_FALSE(audio->music.isEmpty());
    EXPECT_EQ(audio->effects, QStringList{"click"});
    EXPECT_EQ(readJson("gameSave.json")["sounds"], false);
    tap("settingsSaveButton");
    EXPECT_EQ(readJson("gameSave.json")["sounds"], true);
}

TEST_F(Panels, ABackdropSwallowsTaps) {
    playLevel(2);
    tap("pauseButton");
    tapAt(item("tube0")->mapToScene({2, 2}));
    EXPECT_FALSE(board()->selectedTube);
}

TEST_F(Panels, TesterInputsApplyOnlySoundNumbers) {
    // The level is replaced and the coins are added: 0 + 50 = 50, then 50 - 5 = 45. A negative
    // level, text, a fraction and a number beyond int are ignored with one complaint each, an
    // empty field without any.
    const struct {
        const char *level, *coins;
        int levelAfter, coinsAfter, complaints;
    } cases[] = {
        {"7", "", 7, 0, 0},
        {"", "50", 7, 50, 0},
        {"-1", "-5", 7, 45, 1},
        {"9", "x", 9, 45, 1},
        {"1.5", "99999999999", 9, 45, 2},
    };
    launch({{"testerAbilities", true}});
    for (const auto& test : cases) {
        log.clear();
        tap("settingsButton");
        type("getLevel", test.level);
        type("getCoins", test.coins);
        tap("settingsSaveButton");
        EXPECT_EQ(progress()->currentLevel, test.levelAfter);
        EXPECT_EQ(progress()->coins, test.coinsAfter);
        EXPECT_EQ(logged("error: Ignored"), test.complaints);
    }
    EXPECT_EQ(progress()->currentLevelTMP->text(), "Level 10");
}

TEST_F(Panels, ContactOpensAMailLinkOrSaysWhyNot) {
    launch();
    tap("settingsButton");
    EXPECT_FALSE(shows("getLevel"));
    tap("contactButton");
    EXPECT_EQ(device->openedLinks, QStringList{"mailto:help@example.com"});
    device->opensLinks = false;
    tap("contactButton");
    EXPECT_EQ(logged("Opening email app with recipient: help@example.com"), 1);
    EXPECT_EQ(logged("error: Failed to open email app: no handler"), 1);
}

TEST_F(Panels, TheLastLevelLeadsToTheEndOfTheGame) {
    // Solving level 998 moves on to 999, shown as Level 1000, which brings up the end of the game
    // instead of a board.
    playLevel(998);
    sortBoard();
    wait(1.3);
    tap("nextLevelButton");
    EXPECT_TRUE(shows("playButton") && shows("finishCloseButton"));
    EXPECT_EQ(progress()->currentLevelTMP->text(), "Level 1000");

    launch();
    EXPECT_EQ(progress()->currentLevelTMP->text(), "Level 1000 <color=green>(Completed)</color>");
    EXPECT_TRUE(progress()->currentLevelTMP->styledText().endsWith("\">(Completed)</font>"));
    tap("playButton");
    EXPECT_TRUE(shows("finishCloseButton"));
    EXPECT_FALSE(board()->isVisible());
}

TEST_F(Panels, AnyOtherVersionOffersTheStore) {
    const QByteArray ours = services.appVersion.toUtf8();
    // The line break after our version is ignored. Any other reply offers the store, even an empty
    // one, but a failed request does not.
    for (const QByteArray& reply : {QByteArray(ours + "\n"), QByteArray("0.1"), QByteArray()}) {
        launch();
        http->answer("https://version.example/checkversion", reply);
        EXPECT_EQ(shows("updateButton"), !reply.startsWith(ours));
    }
    tap("updateButton");
    EXPECT_EQ(device->openedLinks, QStringList{"https://store.example/decant"});

    launch();
    http->respond("checkversion", {.error = "Request timeout"});
    EXPECT_EQ(logged("error: Error: Request timeout"), 1);
    EXPECT_FALSE(shows("updateButton"));

    device->online = false;
    launch();
    EXPECT_EQ(http->pending(), 0);
}

} // namespace
