#include "platform/scene/audio_source.h"

#include "platform/platform.h"

void AudioSource::setClip(const QUrl& next) {
    stop();
    clip = next;
}

void AudioSource::play() const {
    if (!clip.isEmpty())
        platform().audio->play(clip, loop);
}

void AudioSource::stop() const {
    if (!clip.isEmpty())
        platform().audio->stop(clip);
}
