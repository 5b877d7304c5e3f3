/*
 * Puts the music and the effects under one flag, which toggleSound flips before it refreshes the
 * icon and the music.
 */
#include "shell/audio_manager.h"

void AudioManager::AudioStartUP() const {
    if (sounds)
        audioSounds->play();
    else
        audioSounds->stop();
}

void AudioManager::showSoundIcon(Picture* icon) const {
    icon->setSprite(audioTextures.value(sounds ? 0 : 1));
}

void AudioManager::toggleSound(Picture* icon) {
    sounds = !sounds;
    showSoundIcon(icon);
    AudioStartUP();
    // This goes through play, so the click is heard only when the sound was just turned on.
    ClickSound();
}

void AudioManager::play(const AudioSource* effect) const {
    if (sounds)
        effect->play();
}
