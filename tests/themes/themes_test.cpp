/*
 * Buys and selects themes through their panel and checks the scene, the coins and the files that
 * result. Several tests launch the game again, because only what reached the disk survives that;
 * pointers into the old scene have to be fetched anew afterwards. Theme 1 costs 10 coins and theme
 * 2 costs 25, and the starting balances are built around these prices.
 */
#include "support/game_test.h"

#include <QJsonArray>

namespace {

struct Theming : GameTest {
    static ThemeManager* manager() { return ThemeManager::instance; }
};

TEST_F(Theming, ABoughtThemeRestylesTheGameAndLasts) {
    launchWith({{"currentCoins", 10}, {"currentLevel", 2}});
    tap("themesButton");
    tap("buyTheme1");
    EXPECT_EQ(manager()->coins->text(), "0");
    // The theme just bought is also the selected one, so it offers neither button.
    EXPECT_TRUE(shows("selectTheme0") && !shows("buyTheme1") && !shows("selectTheme1"));

    launch();
    const Themes* lagoon = manager()->themes[1];
    EXPECT_EQ(progress()->coins, 0);
    EXPECT_EQ(audio->music, lagoon->backgroundAudio);
    EXPECT_EQ(manager()->menuBackground->sprite(), lagoon->mainBG);
    EXPECT_EQ(manager()->nextLevelBTN->color(), lagoon->nextlvlBTnColor);
    EXPECT_TRUE(lagoon->effects[0]->isVisible());
    tap("playButton");
    // Walks the whole visible scene, so a single picture left with twilight art is enough to fail.
    for (const Picture* picture : visible<Picture>())
        EXPECT_FALSE(picture->sprite().path().contains("twilight"));

    launch();
    tap("themesButton");
    tap("selectTheme0");
    EXPECT_FALSE(manager()->themes[1]->effects[0]->isVisible());
    EXPECT_TRUE(shows("selectTheme1"));
    EXPECT_EQ(readJson("Themes.json")["themes"].toArray()[0].toObject()["selected"], true);
}

TEST_F(Theming, EveryThemeHasAllItsArt) {
    launch();
    for (const Themes* theme : std::as_const(manager()->themes)) {
        ASSERT_EQ(theme->blocks.size(), 8);
        QList<QUrl> art = theme->blocks + QList{theme->mainBG, theme->themeBG, theme->gameBG};
        // These are looked up in the folder of the main background: next to a/main.svg, the cap is
        // a/cap.svg.
        for (const QString name :
             {"tube4", "tube5", "tube6", "cap", "hidden", "decor_left", "decor_right"})
            art += theme->mainBG.resolved(name + ".svg");
        // A sprite that is missing or broken makes Qt warn, and that fails the test.
        for (const QUrl& sprite : std::as_const(art))
            spriteImage(sprite, {64, 64})->wait();
    }
}

TEST_F(Theming, TooFewCoinsFlashThePriceUntilHalfASecondAfterTheLastTap) {
    launchWith({{"currentCoins", 24}});
    tap("themesButton");
    // The taps come at 0 and 0.4 seconds. The price is still red at 0.8, so the first tap's timer,
    // due at 0.5, must not end the second flash; at 0.9 it is white.
    for (int i = 0; i < 2; ++i) {
        tap("buyTheme2");
        wait(0.4);
        EXPECT_EQ(manager()->themes[2]->priceLabel->color(), Qt::red);
    }
    wait(0.1);
    EXPECT_EQ(manager()->themes[2]->priceLabel->color(), Qt::white);
    EXPECT_EQ(audio->effects.count("error"), 2);
    EXPECT_EQ(progress()->coins, 24);
}

TEST_F(Theming, TheFileDecidesWhichThemeIsCurrent) {
    // The first selected record wins, and so does the first record of an id: in the second case
    // the later one for theme 1 is ignored. Without a valid selection, theme 0 is current.
    const std::pair<QByteArray, int> cases[] = {
        {R"({"themeID": 3, "selected": true}, {"themeID": 1, "selected": true})", 3},
        {R"({"themeID": 1}, {"themeID": 1, "selected": true})", 0},
        {R"({"themeID": 77, "selected": true})", 0},
        {"", 0},
    };
    for (const auto& [records, current] : cases) {
        writeFile("Themes.json", R"({"fileVersion": 1, "themes": [)" + records + "]}");
        launch();
        EXPECT_EQ(manager()->currentTheme->themeID, current);
        EXPECT_EQ(std::ranges::count_if(manager()->themes, &Themes::selected), 1);
    }
}

// In this order, a stop between the two writes leaves the player with both theme and coins rather
// than with neither.
TEST_F(Theming, AThemeIsOnDiskBeforeItsCoinsAreTaken) {
    launchWith({{"currentCoins", 10}});
    tap("themesButton");
    // The label changes just before the profile is written.
    QJsonValue boughtByThen;
    QObject::connect(progress()->coinsTMP, &Label::textChanged, [&] {
        if (QFile::exists(path("Themes.json")))
            boughtByThen = readJson("Themes.json")["themes"].toArray()[1].toObject()["bought"];
    });
    tap("buyTheme1");
    EXPECT_EQ(boughtByThen, true);
}

TEST_F(Theming, AThemeThatCannotBeSavedIsTakenBackAndCostsNothing) {
    launchWith({{"currentCoins", 35}});
    tap("themesButton");
    tap("buyTheme1");
    diskFails = true;
    // The 25 coins left are exactly the price, so it is the failing disk that refuses this
    // purchase.
    tap("buyTheme2");
    const auto expectOnlyTheFirstPurchase = [] {
        EXPECT_EQ(progress()->coins, 25);
        EXPECT_EQ(manager()->currentTheme->themeID, 1);
        EXPECT_FALSE(manager()->themes[2]->bought);
    };
    expectOnlyTheFirstPurchase();
    EXPECT_TRUE(shows("buyTheme2"));

    diskFails = false;
    // Leaves time for a save that is tried again; the refused theme must not be in it.
    wait(2);
    launch();
    expectOnlyTheFirstPurchase();
}

TEST_F(Theming, TheCoinVideoHasAnHourOfCooldownFromThePress) {
    launchWith({{"noADS", true}});
    tap("themesButton");
    tap("coinVideoButton");
    EXPECT_EQ(readJson("preferences.json")["LastAdTime"], "2026-06-15T12:00:00+02:00");
    EXPECT_EQ(manager()->coinsAnimText->text(), "+1");

    // The press was at 12:00. Half a minute later 59.5 minutes remain, shown as 59; a clock set
    // back to 11:30 leaves 90. 19:59:30 at +09:00 is 12:59:30 at +02:00, so half a minute remains.
    // At exactly 13:00 the press pays a second coin, and the 60 minutes are those of the new
    // cooldown.
    const struct {
        const char* now;
        const char* notice;
        int coins;
    } cases[] = {
        {"2026-06-15T12:00:30+02:00", "Wait 59 minutes", 1},
        {"2026-06-15T11:30:00+02:00", "Wait 90 minutes", 1},
        {"2026-06-15T19:59:30+09:00", "Wait 0 minutes", 1},
        {"2026-06-15T13:00:00+02:00", "Wait 60 minutes", 2},
    };
    for (const auto& test : cases) {
        device->clock = QDateTime::fromString(test.now, Qt::ISODate);
        launch();
        tap("themesButton");
        tap("coinVideoButton");
        EXPECT_EQ(manager()->adsTimerText->text(), test.notice);
        EXPECT_EQ(progress()->coins, test.coins);
    }

    // A time that cannot be read counts as no cooldown.
    writeFile("preferences.json", R"({"LastAdTime": "15/06/2026 1 pm"})");
    launch();
    EXPECT_TRUE(manager()->CanWatchAdAgain());
}

TEST_F(Theming, TheOpenPanelFollowsTheNetworkAndTheClosedOneRests) {
    launch();
    tap("themesButton");
    for (const bool online : {false, true}) {
        device->online = online;
        wait(2);
        EXPECT_EQ(manager()->noInternet->isVisible(), !online);
    }
    tap("themesCloseButton");
    // The network check must not go on waiting behind a closed panel.
    EXPECT_FALSE(time->nextDue());
    tap("playButton");
    EXPECT_TRUE(board()->isVisible());
}

} // namespace
