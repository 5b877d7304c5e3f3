// Showing advertisements, and paying for the ones that were watched.

#include "ads/ads_manager.h"
#include "board/level_generation.h"
#include "platform/debug_log.h"
#include "platform/platform.h"
#include "shell/menu_manager.h"

void AdsManager::ShowLevelAd() {
    startSequence(ShowAd());
}

void AdsManager::ShowRwdAd() {
    startSequence(ShowRewardAd({}));
}

void AdsManager::ShowRewardedAd() {
    showVideo({});
}

void AdsManager::showReshuffleVideo() {
    // The pointer clears itself when its tube is deleted, so a new board can ask at once.
    if (boardAwaitingVideo)
        return;
    // The first tube stands for the whole board, and value(0) gives null if there are no tubes.
    boardAwaitingVideo = TubeManager::instance->slots.value(0);
    startSequence(ShowRewardAd({.isReshuffle = true, .board = boardAwaitingVideo}));
}

// Waits at least 0.2 seconds even when the SDK is ready. Removed advertisements end the wait too,
// so callers check noADS afterwards.
Sequence AdsManager::untilInitialized() {
    do {
        co_await seconds(0.2);
    } while (!platform().ads->isInitialized() && !GameManager::noADS);
}

Sequence AdsManager::ShowAd() {
    co_await untilInitialized();
    if (!GameManager::noADS)
        platform().ads->Show(level_VIDEO_PLACEMENT, this);
}

Sequence AdsManager::ShowRewardAd(Reward reward) {
    // After a time offline, the next reload may be half a minute away.
    LoadRewardedAd();
    co_await untilInitialized();
    // The board may have been replaced during the wait. A coin video has no board, so it is never
    // taken for one whose board is gone.
    const bool boardIsGone = reward.isReshuffle && !reward.board;
    if (GameManager::noADS || boardIsGone)
        settle(reward);
    else
        showVideo(reward);
}

void AdsManager::showVideo(const Reward& reward) {
    // Recorded before the call, so that a report made during Show finds its reward.
    videosShowing.append(reward);
    platform().ads->Show(REWARDED_VIDEO_PLACEMENT, this);
}

void AdsManager::OnAdShowFailure(const QString& placementId, AdShowError error,
                                 const QString& message) {
    debugLog::info(QString("OnKavraAdsShowFailure: [%1]: %2").arg(nameOf(error), message));
    // If one video is on screen and another is turned away, it is the later that failed.
    const bool wasVideo = placementId == REWARDED_VIDEO_PLACEMENT && !videosShowing.isEmpty();
    settle(wasVideo ? videosShowing.takeLast() : Reward());
    prepareNextAds();
}

void AdsManager::OnAdShowStart(const QString& placementId) {
    debugLog::info("OnKavraAdsShowStart: " + placementId);
}

void AdsManager::OnAdShowClick(const QString& placementId) {
    debugLog::info("OnKavraAdsShowClick: " + placementId);
}

void AdsManager::OnAdShowComplete(const QString& placementId, AdShowCompletionState state) {
    debugLog::info(QString("OnKavraAdsShowComplete: [%1]: %2").arg(nameOf(state), placementId));
    const bool wasVideo = placementId == REWARDED_VIDEO_PLACEMENT && !videosShowing.isEmpty();
    // The oldest video is the one on screen. With A showing and B refused, the failure takes B off
    // the end and the completion takes A off the front. An interstitial gets an empty Reward and
    // pays nothing.
    const Reward reward = wasVideo ? videosShowing.takeFirst() : Reward();

    if (state == AdShowCompletionState::SKIPPED) {
        debugLog::info("video skipped");
    } else if (state == AdShowCompletionState::COMPLETED) {
        debugLog::info("video completed");
        if (wasVideo)
            pay(reward);
    } else {
        debugLog::info("error: no reword");
    }
    settle(reward);
    prepareNextAds();
}

void AdsManager::pay(const Reward& reward) {
    if (!reward.isReshuffle) {
        MenuManager::instance->AddCoins(1);
        ThemeManager::instance->showCoinsAnim(1);
    } else if (reward.board) {
        // Reached only while the board that asked still exists, so a video never reshuffles a
        // later board.
        reshuffle();
    }
}

void AdsManager::reshuffle() {
    LevelGeneration::instance->RearrangeBlocks(TubeManager::instance->slots);
}

// An empty reward matches only when no board is waiting, so a coin video or an interstitial leaves
// a pending reshuffle pending.
void AdsManager::settle(const Reward& reward) {
    if (reward.board == boardAwaitingVideo)
        boardAwaitingVideo.clear();
    rearangeBlocks = !boardAwaitingVideo.isNull();
}

void AdsManager::prepareNextAds() {
    LoadLevelAd();
    LoadRewardedAd();
}
