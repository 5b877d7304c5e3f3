#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

/// One sine wave of an instrument's tone.
struct Partial {
    double ratio; ///< Its frequency, as a multiple of the note's.
    double level;
    double decay; ///< The seconds in which it falls to about a third.
};

/// A slide into every note, which is what makes a drop of water out of a beep.
struct Bend {
    double semitones = 0;
    double seconds = 1;
};

struct Instrument {
    std::vector<Partial> partials;
    double volume = 1;
    double attack = 0.005;
    double release = 0.1;
    Bend bend;
};

/// Its start and length are in beats.
struct Note {
    double start;
    double length;
    double hertz;
};

struct Voice {
    std::string name;
    int line = 0; ///< Where the score introduces it, for error messages.
    Instrument instrument;
    std::vector<Note> notes;
    double beats = 0; ///< Its whole length, rests included.
};

struct Echo {
    double beats = 1;
    double feedback = 0;
};

struct Score {
    double tempo = 60;
    double beatsPerBar = 4;
    double peak = 0.5;
    bool loops = false;
    Echo echo;
    std::vector<Voice> voices;

    double seconds(double beats) const { return beats * 60 / tempo; }
};

struct ScoreError : std::runtime_error {
    ScoreError(int lineNumber, const std::string& message)
        : std::runtime_error(message), line(lineNumber) {}

    int line;
};

/// Reads the format that README.md describes, and throws ScoreError at the first mistake.
Score readScore(std::istream& text);

} // namespace synth
