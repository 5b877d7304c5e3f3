#pragma once

#include "ads/ads_manager.h"

/// The game's entry points to advertising.
class Ads : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdsManager* adsManager MEMBER adsManager)
    Q_PROPERTY(QQuickItem* showRewardedBtn MEMBER showRewardedBtn)
    Q_PROPERTY(QQuickItem* noInternet MEMBER noInternet)

public:
    static inline QPointer<Ads> instance;

    AdsManager* adsManager = nullptr;
    /// Read by nothing.
    QQuickItem* showRewardedBtn = nullptr;
    /// The loss panel's notice.
    QQuickItem* noInternet = nullptr;

    void onStarted() override;

    /// An interstitial.
    Q_INVOKABLE void showAds() { adsManager->ShowLevelAd(); }
    /// A video for a coin.
    void ShowRewardAds() { adsManager->ShowRwdAd(); }
    /// A video for a reshuffle, or the reshuffle at once if advertisements are removed.
    Q_INVOKABLE void ShowRewardAdsForRearange() { startSequence(CheckInternet()); }

private:
    Sequence CheckInternet();
};
