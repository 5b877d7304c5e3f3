// Starting the SDK and keeping both placements loaded.

#include "ads/ads_manager.h"
#include "platform/debug_log.h"
#include "platform/platform.h"

#include <cmath>

namespace {
constexpr double longestReloadDelay = 30;
}

void AdsManager::onCreated() {
    GAME_ID = platform().settings.adsGameId;
}

// Does not wait for the SDK to be ready: a load that fails comes back through OnAdFailedToLoad and
// is tried again.
void AdsManager::Initialize() {
    platform().ads->Initialize(GAME_ID, true, this);
    LoadRewardedAd();
    LoadLevelAd();
}

void AdsManager::LoadRewardedAd() {
    platform().ads->Load(REWARDED_VIDEO_PLACEMENT, this);
}

void AdsManager::LoadLevelAd() {
    platform().ads->Load(level_VIDEO_PLACEMENT, this);
}

void AdsManager::OnInitializationComplete() {
    debugLog::info("Init Success");
}

void AdsManager::OnInitializationFailed(AdInitializationError error, const QString& message) {
    debugLog::error(QString("Kavra Ads Init Failed: [%1]: %2").arg(nameOf(error), message));
    // Other errors start no retry.
    if (error == AdInitializationError::INTERNAL_ERROR) {
        debugLog::info("Retrying Kavra Ads initialization...");
        startSequence(RetryInitialization());
    }
}

Sequence AdsManager::RetryInitialization() {
    co_await seconds(2);
    Initialize();
}

void AdsManager::OnAdLoaded(const QString& placementId) {
    debugLog::info("video complete watched");
    // The next failure starts again from a delay of one second.
    reloads[placementId].attempts = 0;
}

void AdsManager::OnAdFailedToLoad(const QString& placementId, AdLoadError error,
                                  const QString& message) {
    debugLog::info(QString("Load Failed: [%1:%2] %3").arg(nameOf(error), placementId, message));
    // Either placement's failure schedules both, and the pending flag keeps each to one waiting
    // reload.
    startSequence(reloadLater(level_VIDEO_PLACEMENT));
    startSequence(reloadLater(REWARDED_VIDEO_PLACEMENT));
}

// The id is taken by value because the sequence outlives the caller's argument.
Sequence AdsManager::reloadLater(QString placementId) {
    if (std::exchange(reloads[placementId].pending, true))
        co_return;
    // The delay doubles with every attempt: 1, 2, 4, 8, 16, then 30 seconds, where 32 is capped.
    const double delay = std::exp2(reloads[placementId].attempts++);
    co_await seconds(std::min(delay, longestReloadDelay));
    // Cleared before the load, so that its failure can schedule the next.
    reloads[placementId].pending = false;
    platform().ads->Load(placementId, this);
}
