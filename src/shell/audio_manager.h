#pragma once

#include "platform/scene/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/picture.h"

/// Plays the music and the six effects, while the sound is on.
class AudioManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSounds MEMBER audioSounds)
    Q_PROPERTY(AudioSource* click MEMBER click)
    Q_PROPERTY(AudioSource* win MEMBER win)
    Q_PROPERTY(AudioSource* lose MEMBER lose)
    Q_PROPERTY(AudioSource* moveBlock MEMBER moveBlock)
    Q_PROPERTY(AudioSource* purchase MEMBER purchase)
    Q_PROPERTY(AudioSource* error MEMBER error)
    Q_PROPERTY(QList<QUrl> audioTextures MEMBER audioTextures)

public:
    static inline QPointer<AudioManager> instance;

    /// The music source. The current theme sets its clip.
    AudioSource* audioSounds = nullptr;
    bool sounds = true;
    /// Saved and restored with the profile, and read by nothing else.
    bool audioEffects = true;
    /// The icons of the sound toggles: on, then off.
    QList<QUrl> audioTextures;

    /// Plays the music if the sound is on, and stops it otherwise.
    void AudioStartUP() const;

    void ClickSound() const { play(click); }
    Q_INVOKABLE void ClickButton() const { ClickSound(); }
    void WinSound() const { play(win); }
    void LoseSound() const { play(lose); }
    void MoveBlockSound() const { play(moveBlock); }
    void PurchaseSound() const { play(purchase); }
    void ErrorSound() const { play(error); }

    /// What the sound toggles of the pause and settings panels share.
    void showSoundIcon(Picture* icon) const;
    void toggleSound(Picture* icon);

private:
    void onCreated() override { instance = this; }
    void play(const AudioSource* effect) const;

    AudioSource* click = nullptr;
    AudioSource* win = nullptr;
    AudioSource* lose = nullptr;
    AudioSource* moveBlock = nullptr;
    AudioSource* purchase = nullptr;
    AudioSource* error = nullptr;
};
