#pragma once

#include "platform/services/audio_output.h"

#include <map>
#include <memory>
#include <optional>

class QSoundEffect;

/// Real sound. Without an audio device it stays silent.
class SoundCard : public AudioOutput {
public:
    SoundCard();
    ~SoundCard() override;

    /// Finding the device takes a while, so it is left until the first frame is on screen. Music
    /// that was asked for before starts now.
    void open();

    void play(const QUrl& clip, bool loop) override;
    void stop(const QUrl& clip) override;

private:
    bool isOpen = false;
    std::optional<QUrl> waitingMusic;
    std::map<QUrl, std::unique_ptr<QSoundEffect>> voices;
};
