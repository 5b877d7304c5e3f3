// When a level is won, and how the win is booked.

#include "ads/ads.h"
#include "board/tube_manager.h"
#include "platform/platform.h"
#include "platform/saturating.h"
#include "shell/audio_manager.h"
#include "shell/menu_manager.h"
#include "shell/win_menu.h"

namespace {

/// An interstitial follows the levels shown as 7, 10, 13 and so on.
bool isInterstitialDue(int levelsWon) {
    return levelsWon >= 7 && (levelsWon - 1) % 3 == 0 && !GameManager::noADS &&
           platform().device->isOnline();
}

} // namespace

void TubeManager::CheckForFinishedLevel() {
    const auto finishedTubes = std::ranges::count_if(slots, &TubeSlot::finished);
    if (finishedTubes < slots.size() - spareTubes || outcome == Outcome::Won)
        return;

    if (currentLevel == 0)
        tutorial->reset();
    stopAllSequences();
    levelFinished = true;
    outcome = Outcome::WinPending;
    startSequence(FinishAnimation());
}

Sequence TubeManager::FinishAnimation() {
    co_await seconds(1.3);
    outcome = Outcome::Won;

    MenuManager* progress = MenuManager::instance;
    auto* winMenu = qobject_cast<WinMenu*>(panels[WinPanel]);
    const int reward = hiddenLevel ? 2 : 1;
    winMenu->setVisible(true);
    winMenu->coinsTMP->setText('+' + QString::number(reward));

    progress->currentLevel = saturatingAdd(progress->currentLevel, 1);
    winMenu->UpdateScore(progress->CalculateScore(currentMoves));
    AudioManager::instance->WinSound();
    // The coins come last, so that their one save also holds the level and the score.
    progress->AddCoins(reward);

    levelAlreadyGenerated = false;
    canRearange = true;
    progress->SaveLevel();
    hiddenLevel = false;

    if (isInterstitialDue(progress->currentLevel))
        Ads::instance->adsManager->ShowLevelAd();
}
