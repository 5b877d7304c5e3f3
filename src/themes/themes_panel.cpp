// The themes panel: showing and hiding it, its network indicator, and the coin video.

#include "ads/ads.h"
#include "platform/platform.h"
#include "shell/menu_manager.h"

#include <cmath>

namespace {

constexpr double cooldownMinutes = 60;

/// The minutes since the coin video was last asked for. None if no readable time is stored.
std::optional<double> minutesSinceLastPress() {
    const QString stored = platform().preferences->value(ThemeManager::LastAdTimeKey).value_or("");
    const QDateTime pressed = QDateTime::fromString(stored, Qt::ISODate);
    if (!pressed.isValid())
        return std::nullopt;
    return double(pressed.msecsTo(platform().device->now())) / 60'000;
}

void storePress() {
    // Only a time with an explicit offset is written with it.
    const QDateTime now = platform().device->now();
    platform().preferences->setValue(
        ThemeManager::LastAdTimeKey,
        now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate));
    platform().preferences->save();
}

} // namespace

void ThemeManager::ShowInterface() {
    showBalance();
    LoadThemesUI();
    CheckForAds();
    startSequence(CheckInternet());
    canvas->setOpacity(1);
    canvas->setEnabled(true);
}

void ThemeManager::HideInterface() {
    canvas->setOpacity(0);
    canvas->setEnabled(false);
    stopAllSequences();
    coinsAnimPanel->setVisible(false);
}

Sequence ThemeManager::CheckInternet() {
    while (true) {
        noInternet->setVisible(!platform().device->isOnline());
        co_await seconds(2);
    }
}

bool ThemeManager::CanWatchAdAgain() {
    const auto minutes = minutesSinceLastPress();
    if (!minutes)
        adsTimer->setVisible(false);
    return !minutes || *minutes >= cooldownMinutes;
}

void ThemeManager::CheckForAds() {
    if (CanWatchAdAgain())
        adsTimer->setVisible(false);
    else
        showCooldown();
}

void ThemeManager::WatchAdsBTN() {
    if (CanWatchAdAgain())
        PlayAds();
    else
        showCooldown();
}

void ThemeManager::PlayAds() {
    // The cooldown runs from the press, whatever becomes of the video.
    storePress();
    showCooldown();
    if (GameManager::noADS) {
        MenuManager::instance->AddCoins(1);
        showCoinsAnim(1);
    } else {
        Ads::instance->ShowRewardAds();
    }
}

void ThemeManager::showCooldown() {
    const double left = cooldownMinutes - minutesSinceLastPress().value_or(0);
    adsTimer->setVisible(true);
    adsTimerText->setText(QString("Wait %1 minutes").arg(qint64(std::floor(left))));
}
