#include "platform/ads/house_ad_service.h"

#include "platform/ads/house_ad.h"
#include "platform/platform.h"

namespace {

/// Every request takes this long, so they are answered in the order in which they were made.
constexpr double latency = 0.05;

bool isGameId(const QString& text) {
    return text.size() == 7 &&
           std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

} // namespace

void HouseAdService::Initialize(const QString& gameId, bool, IAdInitializationListener* listener) {
    requests.startSequence(initialize(gameId, listener));
}

void HouseAdService::Load(const QString& placementId, IAdLoadListener* listener) {
    requests.startSequence(load(placementId, listener));
}

void HouseAdService::Show(const QString& placementId, IAdShowListener* listener) {
    requests.startSequence(show(placementId, listener));
}

Sequence HouseAdService::initialize(QString gameId, IAdInitializationListener* listener) {
    co_await seconds(latency);
    initialized = isGameId(gameId);
    if (initialized)
        listener->OnInitializationComplete();
    else
        listener->OnInitializationFailed(AdInitializationError::INVALID_ARGUMENT,
                                         "A game id has seven digits");
}

Sequence HouseAdService::load(QString placementId, IAdLoadListener* listener) {
    co_await seconds(latency);
    if (!initialized) {
        listener->OnAdFailedToLoad(placementId, AdLoadError::INITIALIZE_FAILED, "Not initialised");
    } else if (!platform().device->isOnline()) {
        listener->OnAdFailedToLoad(placementId, AdLoadError::INTERNAL_ERROR, "No connection");
    } else {
        loaded.insert(placementId);
        listener->OnAdLoaded(placementId);
    }
}

Sequence HouseAdService::show(QString placementId, IAdShowListener* listener) {
    co_await seconds(latency);
    if (!initialized)
        listener->OnAdShowFailure(placementId, AdShowError::NOT_INITIALIZED, "Not initialised");
    else if (showing)
        listener->OnAdShowFailure(placementId, AdShowError::ALREADY_SHOWING, "Already showing");
    else if (!platform().device->isOnline())
        listener->OnAdShowFailure(placementId, AdShowError::NO_CONNECTION, "No connection");
    else if (!loaded.remove(placementId))
        listener->OnAdShowFailure(placementId, AdShowError::NOT_READY, "Not loaded");
    else
        play(placementId, listener);
}

void HouseAdService::play(const QString& placementId, IAdShowListener* listener) {
    HouseAd* ad = HouseAd::instance;
    showing = std::make_unique<QObject>();
    QObject::connect(ad, &HouseAd::clicked, showing.get(),
                     [listener, placementId] { listener->OnAdShowClick(placementId); });
    QObject::connect(ad, &HouseAd::closed, showing.get(), [=, this](bool watchedToTheEnd) {
        showing.reset();
        listener->OnAdShowComplete(placementId, watchedToTheEnd ? AdShowCompletionState::COMPLETED
                                                                : AdShowCompletionState::SKIPPED);
    });
    ad->play(placementId.startsWith("Rewarded"));
    listener->OnAdShowStart(placementId);
}
