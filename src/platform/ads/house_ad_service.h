#pragma once

#include "platform/ads/ad_service.h"
#include "platform/sequences/sequence.h"

#include <QSet>

/// Our own advertising service. It shows the scene's HouseAd, always as a test, and fails where a
/// commercial SDK would.
class HouseAdService : public AdService {
public:
    void Initialize(const QString& gameId, bool testMode,
                    IAdInitializationListener* listener) override;
    void Load(const QString& placementId, IAdLoadListener* listener) override;
    void Show(const QString& placementId, IAdShowListener* listener) override;
    bool isInitialized() const override { return initialized; }

private:
    Sequence initialize(QString gameId, IAdInitializationListener* listener);
    Sequence load(QString placementId, IAdLoadListener* listener);
    Sequence show(QString placementId, IAdShowListener* listener);
    void play(const QString& placementId, IAdShowListener* listener);

    bool initialized = false;
    QSet<QString> loaded;
    /// Exists while an advertisement is on screen, and holds the connections to it.
    std::unique_ptr<QObject> showing;
    SequenceOwner requests;
};
