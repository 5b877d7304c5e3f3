#include "platform/services/sound_card.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

SoundCard::SoundCard() = default;
SoundCard::~SoundCard() = default;

void SoundCard::open() {
    isOpen = true;
    if (waitingMusic)
        play(*waitingMusic, true);
}

void SoundCard::play(const QUrl& clip, bool loop) {
    if (!isOpen) {
        if (loop)
            waitingMusic = clip;
        return;
    }
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;

    auto& voice = voices[clip];
    if (!voice) {
        voice = std::make_unique<QSoundEffect>();
        voice->setSource(clip);
    }
    voice->stop();
    voice->setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
    voice->play();
}

void SoundCard::stop(const QUrl& clip) {
    if (waitingMusic == clip)
        waitingMusic.reset();
    voices.erase(clip);
}
