#pragma once

#include <QMetaEnum>

/// The advertising SDK's own enumerations.
namespace adSdk {
Q_NAMESPACE

enum class AdInitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
Q_ENUM_NS(AdInitializationError)

enum class AdLoadError {
    INITIALIZE_FAILED,
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NO_FILL,
    TIMEOUT,
    UNKNOWN,
};
Q_ENUM_NS(AdLoadError)

enum class AdShowError {
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
    UNKNOWN,
};
Q_ENUM_NS(AdShowError)

enum class AdShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
Q_ENUM_NS(AdShowCompletionState)

template <class Enumeration>
QString nameOf(Enumeration value) {
    return QMetaEnum::fromType<Enumeration>().valueToKey(int(value));
}

} // namespace adSdk

using adSdk::AdInitializationError;
using adSdk::AdLoadError;
using adSdk::AdShowCompletionState;
using adSdk::AdShowError;

class IAdInitializationListener {
public:
    virtual ~IAdInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdInitializationError error, const QString& message) = 0;
};

class IAdLoadListener {
public:
    virtual ~IAdLoadListener() = default;
    virtual void OnAdLoaded(const QString& placementId) = 0;
    virtual void OnAdFailedToLoad(const QString& placementId, AdLoadError error,
                                  const QString& message) = 0;
};

class IAdShowListener {
public:
    virtual ~IAdShowListener() = default;
    virtual void OnAdShowFailure(const QString& placementId, AdShowError error,
                                 const QString& message) = 0;
    virtual void OnAdShowStart(const QString& placementId) = 0;
    virtual void OnAdShowClick(const QString& placementId) = 0;
    virtual void OnAdShowComplete(const QString& placementId, AdShowCompletionState state) = 0;
};

/// An advertising SDK. Listeners are told on the main thread, never from inside the call that
/// asked, and must last as long as game time passes.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const QString& gameId, bool testMode,
                            IAdInitializationListener* listener) = 0;
    virtual void Load(const QString& placementId, IAdLoadListener* listener) = 0;
    virtual void Show(const QString& placementId, IAdShowListener* listener) = 0;
    virtual bool isInitialized() const = 0;
};
