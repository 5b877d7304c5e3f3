#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

using std::numbers::pi;

// This is less than the smallest step of a 16-bit sample.
constexpr double inaudible = 1e-5;
// A tone above half the sample rate would fold back as an unrelated, lower one.
constexpr double highestHertz = 0.45 * sampleRate;

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::ceil(seconds * sampleRate));
}

/// Rises from 0 to 1 without a corner at either end, since a corner is heard as a click.
double fade(double progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

/// How far a note has travelled at a given time, in seconds of its unbent pitch. This is the
/// integral of a frequency that starts at `startRatio` times the pitch and settles on it.
double bentTime(double time, double startRatio, double settling) {
    return startRatio == 1 ? time
                           : time - (startRatio - 1) * settling * std::expm1(-time / settling);
}

Samples playNote(const Instrument& instrument, double hertz, double seconds) {
    Samples sound(toSamples(seconds + instrument.release));
    const double startRatio = std::exp2(instrument.bend.semitones / 12);

    for (const Partial& partial : instrument.partials) {
        const double frequency = hertz * partial.ratio;
        if (frequency * std::max(startRatio, 1.0) > highestHertz)
            continue;
        const double decayPerSample = std::exp(-1 / (partial.decay * sampleRate));
        double level = partial.level * instrument.volume;
        double time = 0;
        for (double& sample : sound) {
            const double cycles = frequency * bentTime(time, startRatio, instrument.bend.seconds);
            sample += level * std::sin(2 * pi * cycles);
            time += 1.0 / sampleRate;
            level *= decayPerSample;
            if (level < inaudible)
                break;
        }
    }

    const double attack = instrument.attack * sampleRate;
    const double release = instrument.release * sampleRate;
    const std::size_t last = sound.size() - 1;
    for (std::size_t i = 0; i <= last; ++i)
        sound[i] *= fade(double(i) / attack) * fade(double(last - i) / release);
    return sound;
}

void mixInto(Samples& mix, const Samples& sound, std::size_t start) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += sound[i];
}

/// Lengthens the sound until the last repeat has died away. Each repeat is duller than the one
/// before, as it is in a room.
void addEcho(Samples& mix, std::size_t delay, double feedback) {
    constexpr double brightness = 0.45;
    const auto repeats = static_cast<std::size_t>(std::log(inaudible) / std::log(feedback));
    mix.resize(mix.size() + repeats * delay);
    double muffled = 0;
    for (std::size_t i = delay; i < mix.size(); ++i) {
        muffled += brightness * (mix[i - delay] - muffled);
        mix[i] += feedback * muffled;
    }
}

/// Lays whatever rings on past the end over the start, so that the loop has no seam.
Samples wrapRound(const Samples& mix, std::size_t length) {
    Samples loop(length);
    for (std::size_t i = 0; i < mix.size(); ++i)
        loop[i % length] += mix[i];
    return loop;
}

void scaleToPeak(Samples& mix, double peak) {
    double loudest = inaudible;
    for (const double sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    for (double& sample : mix)
        sample *= peak / loudest;
}

} // namespace

Samples render(const Score& score) {
    Samples mix;
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            const Samples sound =
                playNote(voice.instrument, note.hertz, score.seconds(note.length));
            mixInto(mix, sound, toSamples(score.seconds(note.start)));
        }
    }
    if (score.echo.feedback > 0)
        addEcho(mix, toSamples(score.seconds(score.echo.beats)), score.echo.feedback);
    if (score.loops)
        mix = wrapRound(mix, toSamples(score.seconds(score.voices.front().beats)));
    scaleToPeak(mix, score.peak);
    return mix;
}

} // namespace synth
