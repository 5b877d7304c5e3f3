#pragma once

#include "platform/services/audio_output.h"

#include <memory>
#include <optional>

/// Real sound, through the speaker module beside the program. Loading the audio libraries and
/// finding a device takes a while, so that is left until the first frame is on screen.
class SoundCard : public AudioOutput {
public:
    /// Music that was asked for before starts now.
    void open();

    void play(const QUrl& clip, bool loop) override;
    void stop(const QUrl& clip) override;

private:
    std::optional<QUrl> waitingMusic;
    std::unique_ptr<AudioOutput> speaker;
};
