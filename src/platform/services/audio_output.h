#pragma once

#include <QUrl>

/// The loudspeaker. Different clips sound together.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Plays the clip from its beginning.
    virtual void play(const QUrl& clip, bool loop) = 0;
    virtual void stop(const QUrl& clip) = 0;
};
