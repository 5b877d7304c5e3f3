#include "platform/ads/house_ad.h"

namespace {
constexpr int countdownSeconds = 5;
}

void HouseAd::play(bool forReward) {
    rewarded = forReward;
    startSequence(countDown());
    setVisible(true);
}

void HouseAd::close() {
    stopAllSequences();
    setVisible(false);
    Q_EMIT closed(secondsLeft == 0);
}

Sequence HouseAd::countDown() {
    for (secondsLeft = countdownSeconds; secondsLeft > 0; --secondsLeft) {
        Q_EMIT changed();
        co_await seconds(1);
    }
    Q_EMIT changed();
}
