/*
 * Handles the buttons of the settings panel by passing them on to the menu, audio and device
 * singletons. With the tester switch on, it also shows two inputs, whose numbers are taken and
 * applied when the panel saves.
 */
#include "shell/settings_panel.h"

#include "platform/debug_log.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "shell/audio_manager.h"
#include "shell/menu_manager.h"

namespace {

/// Empties a tester input, and gives the number that it held if that is at least `minimum`.
std::optional<int> takeNumber(InputField* input, int minimum) {
    // Copied before the input is cleared, so a rejected text is gone from the input but can still
    // be logged.
    const QString text = input->text();
    input->setText({});
    if (text.isEmpty())
        return std::nullopt;

    // `toInt` gives 0 on failure, so only the flag tells a typed 0 from "abc" or from 3000000000,
    // which does not fit an int.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber && number >= minimum)
        return number;
    debugLog::error("Ignored the tester input \"" + text + '"');
    return std::nullopt;
}

} // namespace

void SettingsPanel::onShown() {
    AudioManager::instance->showSoundIcon(soundsIMG);
    if (TesterAbilities) {
        getLevel->setVisible(true);
        getCoins->setVisible(true);
    }
}

void SettingsPanel::Save() {
    MenuManager* progress = MenuManager::instance;
    progress->SaveGame();
    AudioManager::instance->ClickSound();
    if (!TesterAbilities)
        return;

    // The minimum is 0 because a negative level, once saved, would make the next load reject the
    // whole profile. The condition tests whether there is a number, so level 0 counts.
    if (const auto level = takeNumber(getLevel, 0)) {
        progress->currentLevel = *level;
        progress->currentLevelTMP->setText(MenuManager::levelName(*level));
    }
    // With the lowest int as the minimum no number is refused, so -50 reaches `AddCoins` too.
    if (const auto coins = takeNumber(getCoins, std::numeric_limits<int>::min()))
        progress->AddCoins(*coins);
}

void SettingsPanel::ChangeAudio() {
    AudioManager::instance->toggleSound(soundsIMG);
}

void SettingsPanel::OnClickContactUsButton() {
    const QString& supportEmail = platform().settings.supportEmail;
    try {
        platform().device->openLink("mailto:" + supportEmail);
        debugLog::info("Opening email app with recipient: " + supportEmail);
    } catch (const Failure& failure) {
        debugLog::error("Failed to open email app: " + failure.message());
    }
}
