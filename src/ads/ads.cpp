/*
 * Passes the game's requests for advertising on to the AdsManager; a reshuffle comes at once where
 * advertisements are removed, asks for a video when online, and otherwise gives way to a notice
 * and an error sound.
 */
#include "ads/ads.h"

#include "board/game_manager.h"
#include "platform/platform.h"
#include "shell/audio_manager.h"

void Ads::onStarted() {
    instance = this;
    adsManager->Initialize();
}

Sequence Ads::CheckInternet() {
    const bool online = platform().device->isOnline();
    if (online)
        adsManager->rearangeBlocks = true;

    if (GameManager::noADS) {
        AdsManager::reshuffle();
    } else if (online) {
        adsManager->showReshuffleVideo();
    } else {
        noInternet->setVisible(true);
        AudioManager::instance->ErrorSound();
    }
    co_return;
}
