#pragma once

#include "board/tube_slot.h"
#include "platform/ads/ad_service.h"

/// The only code that talks to the advertising SDK. It keeps both placements loaded, shows them on
/// request and pays the rewards.
class AdsManager : public Component,
                   public IAdInitializationListener,
                   public IAdLoadListener,
                   public IAdShowListener {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GAME_ID;
    /// Set while a reshuffle is asked for, but read by nothing: each video carries its own Reward.
    bool rearangeBlocks = false;

    // loading.cpp
    void Initialize();
    void LoadRewardedAd();
    void LoadLevelAd();
    /// Takes effect at the next initialisation.
    Q_INVOKABLE void OnGameIDFieldChanged(const QString& newInput) { GAME_ID = newInput; }
    void OnInitializationComplete() override;
    void OnInitializationFailed(AdInitializationError error, const QString& message) override;
    void OnAdLoaded(const QString& placementId) override;
    void OnAdFailedToLoad(const QString& placementId, AdLoadError error,
                          const QString& message) override;

    // showing.cpp
    void ShowLevelAd();
    Q_INVOKABLE void ShowRwdAd();
    /// A video for a coin, at once, without waiting for the SDK.
    Q_INVOKABLE void ShowRewardedAd();
    /// Does nothing while a video for this board is pending.
    void showReshuffleVideo();
    static void reshuffle();
    void OnAdShowFailure(const QString& placementId, AdShowError error,
                         const QString& message) override;
    void OnAdShowStart(const QString& placementId) override;
    void OnAdShowClick(const QString& placementId) override;
    void OnAdShowComplete(const QString& placementId, AdShowCompletionState state) override;

private:
    static constexpr auto REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";
    static constexpr auto level_VIDEO_PLACEMENT = "Interstitial_Android";

    /// What a rewarded video was asked for.
    struct Reward {
        bool isReshuffle = false;
        /// A tube of the board to reshuffle. It goes when that board does.
        QPointer<TubeSlot> board = {};
    };

    /// The retries of one placement after failed loads.
    struct Reload {
        bool pending = false;
        int attempts = 0;
    };

    void onCreated() override;
    Sequence RetryInitialization();
    Sequence reloadLater(QString placementId);

    Sequence ShowAd();
    Sequence ShowRewardAd(Reward reward);
    Sequence untilInitialized();
    void showVideo(const Reward& reward);
    void pay(const Reward& reward);
    void settle(const Reward& reward);
    void prepareNextAds();

    QHash<QString, Reload> reloads;
    /// The videos that the SDK has been asked to show and has not reported on, oldest first.
    QList<Reward> videosShowing;
    /// A tube of the board that a reshuffle video is pending for.
    QPointer<TubeSlot> boardAwaitingVideo;
};
