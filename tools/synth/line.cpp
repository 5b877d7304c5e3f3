#include "line.h"

#include <charconv>
#include <cmath>

namespace synth {

std::string Line::nextWord() {
    std::string word;
    words >> word;
    // Only a # that starts a word starts a comment, because sharps are written with it too.
    if (word.starts_with('#')) {
        words.setstate(std::ios::failbit);
        return {};
    }
    return word;
}

double Line::toNumber(std::string_view word, double least, double most) const {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    const bool inRange = value >= least && value <= most;
    if (error != std::errc() || stop != end || !inRange)
        fail("expected a number from ", least, " to ", most, ", found '", word, "'");
    return value;
}

double Line::toHertz(const std::string& pitch) const {
    // Each letter stands as far into this text as its key is semitones above C.
    constexpr std::string_view keyboard = "C D EF G A B";
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    const bool flat = pitch.size() == 3 && pitch[1] == 'b';
    const bool wellFormed = (pitch.size() == 2 || sharp || flat) && pitch.front() >= 'A' &&
                            pitch.front() <= 'G' && pitch.back() >= '0' && pitch.back() <= '7';
    if (!wellFormed)
        fail("expected a pitch such as C4, F#5 or Bb2, found '", pitch, "'");

    const int semitone = static_cast<int>(keyboard.find(pitch.front())) + sharp - flat;
    const int octave = pitch.back() - '0';
    const int aboveA4 = (octave - 4) * 12 + semitone - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

} // namespace synth
