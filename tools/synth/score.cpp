/*
 * Parses a score line by line into the structure that the renderer plays. The first word of a line
 * is its command: settings of the score are tried first, and anything else goes to the voice
 * introduced last, so a voice's commands must follow its `voice` line. Positions stay in beats, so
 * the last `tempo` read governs the whole score. Checks that need the finished score wait until
 * the text ends.
 */
#include "score.h"

#include "line.h"

#include <cmath>

namespace synth {
namespace {

// Lengths are decimal fractions, so triplets never add up to a beat exactly.
constexpr double beatTolerance = 0.01;
constexpr double longestVoiceSeconds = 600;

// Measures from the voice's start to the nearest multiple of the bar length in force at this line.
// With 4 beats to a bar, 7.5 leaves -0.5, which is early, and 4.5 leaves 0.5, which is late.
void checkBarLine(const Line& line, const Score& score, const Voice& voice) {
    const double offset = std::remainder(voice.beats, score.beatsPerBar);
    if (std::abs(offset) > beatTolerance)
        line.fail("a bar line comes ", std::abs(offset), " beat(s) ",
                  offset < 0 ? "early" : "late");
}

void addChord(const Line& line, const std::string& pitches, double length, Voice& voice) {
    // With a closing +, a pitch that is missing reads as an empty one and is reported.
    std::istringstream chord(pitches + '+');
    for (std::string pitch; std::getline(chord, pitch, '+');)
        voice.notes.push_back({voice.beats, length, line.toHertz(pitch)});
}

void readNotes(Line& line, const Score& score, Voice& voice) {
    // A length holds until the next one on the same line: `r:0.5 r` rests for one beat in all.
    double length = 1;
    for (std::string word = line.nextWord(); !word.empty(); word = line.nextWord()) {
        if (word == "|") {
            checkBarLine(line, score, voice);
            continue;
        }
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            length = line.toNumber(word.substr(colon + 1), 0.001, 64);
            word.erase(colon);
        }
        if (word != "r")
            addChord(line, word, length, voice);
        // Moves on only after the whole chord is added, so that its notes start together. Rests
        // count too.
        voice.beats += length;
    }
}

/// Returns false when the command is not one that applies to a voice.
bool readVoiceCommand(const std::string& command, Line& line, const Score& score, Voice& voice) {
    // The lower limits above zero matter to playNote, which divides by the decay, attack, release
    // and bend times. Braces make the numbers of a command be read from left to right.
    Instrument& instrument = voice.instrument;
    if (command == "partial")
        instrument.partials.push_back(
            {line.nextNumber(0.25, 32), line.nextNumber(0.001, 1), line.nextNumber(0.001, 100)});
    else if (command == "volume")
        instrument.volume = line.nextNumber(0.001, 1);
    else if (command == "attack")
        instrument.attack = line.nextNumber(0.001, 10);
    else if (command == "release")
        instrument.release = line.nextNumber(0.005, 10);
    else if (command == "bend")
        instrument.bend = {line.nextNumber(-24, 24), line.nextNumber(0.001, 10)};
    else if (command == "play")
        readNotes(line, score, voice);
    else
        return false;
    return true;
}

void readCommand(const std::string& command, Line& line, Score& score) {
    if (command == "tempo")
        score.tempo = line.nextNumber(20, 600);
    else if (command == "bar")
        score.beatsPerBar = line.nextNumber(1, 16);
    else if (command == "peak")
        score.peak = line.nextNumber(0.01, 1);
    else if (command == "echo")
        score.echo = {line.nextNumber(0.01, 4), line.nextNumber(0, 0.8)};
    else if (command == "loop")
        score.loops = true;
    else if (command == "voice")
        score.voices.push_back({line.nextWord(), line.number(), {}, {}});
    else if (score.voices.empty())
        line.fail("expected a setting of the score or a voice, found '", command, "'");
    else if (!readVoiceCommand(command, line, score, score.voices.back()))
        line.fail("unknown command '", command, "'");

    if (const std::string extra = line.nextWord(); !extra.empty())
        line.fail("unexpected '", extra, "' at the end of '", command, "'");
}

void checkVoice(const Score& score, const Voice& voice) {
    // The voice's text is long past, so an empty line with its number serves to report errors
    // there.
    const Line line(voice.line, {});
    const Voice& first = score.voices.front();
    if (voice.instrument.partials.empty() || voice.notes.empty())
        line.fail("voice '", voice.name, "' needs a partial and a note to play");
    if (score.seconds(voice.beats) > longestVoiceSeconds)
        line.fail("voice '", voice.name, "' lasts more than ", longestVoiceSeconds, " seconds");
    // The renderer takes the loop's length from the first voice, so a longer one would overlap its
    // own start.
    if (score.loops && std::abs(voice.beats - first.beats) > beatTolerance)
        line.fail("the voices of a loop must be equally long, but '", voice.name, "' has ",
                  voice.beats, " beats and '", first.name, "' has ", first.beats);
}

} // namespace

Score readScore(std::istream& text) {
    Score score;
    int lineNumber = 0;
    for (std::string content; std::getline(text, content);) {
        Line line(++lineNumber, content);
        if (const std::string command = line.nextWord(); !command.empty())
            readCommand(command, line, score);
    }

    // This must precede checkVoice, which refers to the first voice.
    if (score.voices.empty())
        throw ScoreError(1, "the score has no voice");
    for (const Voice& voice : score.voices)
        checkVoice(score, voice);
    return score;
}

} // namespace synth
