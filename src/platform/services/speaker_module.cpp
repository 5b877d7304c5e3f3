// The only code that links Qt Multimedia. It is built as a module of its own, which SoundCard
// loads.

#include "platform/services/audio_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <map>

namespace {

/// Without an audio device it stays silent.
class Speaker : public AudioOutput {
public:
    void play(const QUrl& clip, bool loop) override {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        QSoundEffect& voice = voices[clip];
        voice.stop();
        voice.setSource(clip);
        voice.setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
        voice.play();
    }

    void stop(const QUrl& clip) override { voices.erase(clip); }

private:
    std::map<QUrl, QSoundEffect> voices;
};

} // namespace

extern "C" AudioOutput* createSpeaker() {
    return new Speaker;
}
