/*
 * Plays through the advertising flow by tapping buttons and checks what a rewarded video pays,
 * when requests are held back or turned away, and how failed initialisations and loads are
 * retried. A shared fixture loses a level or watches a video, and the tests then read coins,
 * tubes, panels and log. Some of them swap in a fake service that records its calls and can be
 * made unready, and some raise the completion callback by hand to act out a late or repeated
 * answer.
 */
#include "ads/ads.h"
#include "support/game_test.h"

namespace {

constexpr auto video = "Rewarded_Android";
constexpr auto interstitial = "Interstitial_Android";

struct Advertising : GameTest {
    static AdsManager* manager() { return Ads::instance->adsManager; }

    void loseALevel(const QJsonObject& profile = {}) {
        playBoard("1234 0143 3412 5678 8765", profile);
        board()->TriggerLoss();
    }

    void watch(double seconds) {
        // A tap reaches the service only after a delay, somewhere between 0.1 and 0.2 seconds, so
        // this wait lets the video start before its own time is counted.
        wait(0.3);
        wait(seconds);
        tap("adCloseButton");
    }
};

TEST_F(Advertising, ACoinVideoPaysOnlyIfWatchedToTheEnd) {
    for (const double seconds : {4.5, 5.0}) {
        device->clock = device->clock.addSecs(3600);
        launch();
        tap("themesButton");
        tap("coinVideoButton");
        watch(seconds);
        EXPECT_EQ(progress()->coins, seconds < 5 ? 0 : 1);
    }
    // Only the 4.5 second round was closed early, so exactly one skip is logged.
    EXPECT_EQ(logged("OnKavraAdsShowComplete: [SKIPPED]: Rewarded_Android"), 1);
    EXPECT_EQ(ThemeManager::instance->coinsAnimText->text(), "+1");

    // This completion belongs to no request, because the coin was already paid in the second
    // round.
    manager()->OnAdShowComplete(video, AdShowCompletionState::COMPLETED);
    EXPECT_EQ(readJson("gameSave.json")["currentCoins"], 1) << "A video pays once";
}

TEST_F(Advertising, AReshuffleVideoReshufflesHoweverOftenItWasAskedFor) {
    loseALevel();
    const QString before = tubes();
    tap("lossReshuffleButton");
    tap("lossReshuffleButton");
    wait(0.1);
    // These two are turned away while the video plays, and must not change what it pays.
    Ads::instance->showAds();
    Ads::instance->ShowRewardAds();
    watch(5);
    // The two direct calls account for both refusals, so the second tap on the button must not
    // have caused a third.
    EXPECT_EQ(logged("ALREADY_SHOWING"), 2);
    EXPECT_NE(tubes(), before);
    EXPECT_EQ(progress()->coins, 0);
    EXPECT_FALSE(isOpen(TubeManager::LossPanel) || manager()->rearangeBlocks);

    board()->TriggerLoss();
    EXPECT_FALSE(shows("lossReshuffleButton")) << "It is offered once a level";
}

TEST_F(Advertising, ASkippedReshuffleVideoCanBeAskedForAgain) {
    loseALevel();
    // One second is a skip and leaves the loss panel open, which lets the second round tap the
    // same button. Five seconds earn the reshuffle and close the panel.
    for (const double seconds : {1, 5}) {
        EXPECT_TRUE(isOpen(TubeManager::LossPanel));
        tap("lossReshuffleButton");
        watch(seconds);
    }
    EXPECT_FALSE(isOpen(TubeManager::LossPanel));
}

TEST_F(Advertising, AReshuffleVideoNeverReachesALaterBoard) {
    auto* sdk = replace<FakeAds>(services.ads);
    // The restart comes either before the request has reached the service, which must then never
    // see it, or after the video was shown, when its reward no longer has a board to go to.
    for (const bool alreadyShown : {false, true}) {
        loseALevel();
        const QString start = tubes();
        tap("lossReshuffleButton");
        wait(alreadyShown ? 0.2 : 0.1);
        tap("lossRestartButton");
        wait(1);
        EXPECT_EQ(sdk->calls.contains("show Rewarded_Android"), alreadyShown);
        // The completion is raised in both rounds, and neither may reshuffle the new board or fall
        // back to paying a coin.
        manager()->OnAdShowComplete(video, AdShowCompletionState::COMPLETED);
        EXPECT_EQ(tubes(), start);
        EXPECT_EQ(progress()->coins, 0);
    }
}

TEST_F(Advertising, OfflineOnlyAPlayerWithoutAdvertisementsCanReshuffle) {
    device->online = false;
    loseALevel();
    tap("lossReshuffleButton");
    EXPECT_TRUE(Ads::instance->noInternet->isVisible());
    EXPECT_EQ(audio->effects.last(), "error");
    // The notice must not carry over to the next loss of the restarted level.
    tap("lossRestartButton");
    board()->TriggerLoss();
    EXPECT_FALSE(Ads::instance->noInternet->isVisible());

    // The device is still offline, so this reshuffle has to happen without a video.
    loseALevel({{"noADS", true}});
    tap("lossReshuffleButton");
    EXPECT_FALSE(isOpen(TubeManager::LossPanel) || TubeManager::canRearange);
}

TEST_F(Advertising, RequestsWaitForTheSdkAndAreDroppedOnceAdvertisementsAreRemoved) {
    auto* sdk = replace<FakeAds>(services.ads);
    for (const bool removed : {false, true}) {
        sdk->ready = false;
        launch();
        sdk->calls.clear();
        // Both requests are made while the service is unready. They must survive the ten seconds
        // and then go out in this order, unless advertisements were removed in the meantime.
        Ads::instance->showAds();
        Ads::instance->ShowRewardAds();
        wait(10);
        GameManager::noADS = removed;
        sdk->ready = true;
        wait(0.2);
        EXPECT_EQ(sdk->calls.filter("show").join(','),
                  removed ? "" : "show Interstitial_Android,show Rewarded_Android");
        // Whether the requests were sent or dropped, nothing may stay scheduled to look for
        // readiness again.
        EXPECT_FALSE(time->nextDue());
    }
}

TEST_F(Advertising, OnlyAnInternalErrorRetriesTheInitialisation) {
    auto* sdk = replace<FakeAds>(services.ads);
    launch();
    // Taking the calls out also empties the list, so the checks below see only what the failures
    // cause.
    EXPECT_EQ(std::exchange(sdk->calls, {}).join(','),
              "init 7654321 test,load Rewarded_Android,load Interstitial_Android");
    // The retry must use the ID as it is when the retry runs, not the one from launch.
    manager()->OnGameIDFieldChanged("1111111");
    manager()->OnInitializationFailed(AdInitializationError::INVALID_ARGUMENT, "bad");
    manager()->OnInitializationFailed(AdInitializationError::INTERNAL_ERROR, "busy");
    wait(1.9);
    EXPECT_THAT(sdk->calls, testing::IsEmpty());
    wait(9);
    EXPECT_EQ(sdk->calls.filter("init"), QStringList{"init 1111111 test"});
    EXPECT_EQ(logged("error: Kavra Ads Init Failed: [INVALID_ARGUMENT]: bad"), 1);
}

TEST_F(Advertising, FailedLoadsAreRetriedEverMoreSlowlyUpToACap) {
    device->online = false;
    launch();
    wait(600);
    // Between 20 and 26 failures in 600 seconds mean an average gap of about 23 to 30 seconds,
    // which is why 31 seconds online are enough for the next retry.
    EXPECT_THAT(logged("Load Failed: [INTERNAL_ERROR:Rewarded_Android] No connection"),
                testing::AllOf(testing::Ge(20), testing::Le(26)));
    device->online = true;
    wait(31);
    EXPECT_EQ(logged("video complete watched"), 2);
    EXPECT_FALSE(time->nextDue());
}

TEST_F(Advertising, AVideoPlaysAsSoonAsTheNetworkIsBack) {
    device->online = false;
    launch();
    wait(100);
    device->online = true;
    // There is no wait after the network returns, so the video cannot depend on a retry that has
    // been put off for long.
    tap("themesButton");
    tap("coinVideoButton");
    watch(5);
    EXPECT_EQ(progress()->coins, 1);
}

TEST_F(Advertising, TheHouseServiceFailsAsAnSdkWould) {
    const auto show = [this](const char* placement) {
        log.clear();
        services.ads->Show(placement, manager());
        EXPECT_THAT(log, testing::IsEmpty()) << "It never answers from inside the call";
        wait(0.05);
        // With no failure in the log this gives an empty string, which fails the comparisons
        // below.
        return log.filter("ShowFailure").value(0);
    };
    launch();
    EXPECT_EQ(show("Unloaded"), "OnKavraAdsShowFailure: [NOT_READY]: Not loaded");
    device->online = false;
    EXPECT_TRUE(show(interstitial).contains("[NO_CONNECTION]"));

    // The device is still offline, so this also shows that a missing initialisation is reported
    // ahead of a missing connection.
    services.settings.adsGameId = "not a number";
    launch();
    EXPECT_TRUE(show(interstitial).contains("[NOT_INITIALIZED]"));
}

} // namespace
