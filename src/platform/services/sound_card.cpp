/*
 * Passes clips on to the speaker once there is one. While there is none, a clip played once is
 * dropped, and just the latest looping clip is remembered, until it is stopped.
 */
#include "platform/services/sound_card.h"

#include "platform/debug_log.h"

#include <QCoreApplication>
#include <QLibrary>

void SoundCard::open() {
    // The library stays loaded when this local object goes, which the speaker needs because its
    // code lives there.
    QLibrary module(QCoreApplication::applicationDirPath() + "/decant-speaker");
    const auto createSpeaker =
        reinterpret_cast<AudioOutput* (*)()>(module.resolve("createSpeaker"));
    if (!createSpeaker) {
        debugLog::error("No sound: " + module.errorString());
        return;
    }
    speaker.reset(createSpeaker());
    if (waitingMusic)
        speaker->play(*waitingMusic, true);
}

void SoundCard::play(const QUrl& clip, bool loop) {
    if (speaker)
        speaker->play(clip, loop);
    else if (loop)
        waitingMusic = clip;
}

void SoundCard::stop(const QUrl& clip) {
    if (speaker)
        speaker->stop(clip);
    else if (waitingMusic == clip)
        waitingMusic.reset();
}
