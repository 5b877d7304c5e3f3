#pragma once

#include "score.h"

#include <sstream>
#include <string>
#include <string_view>

namespace synth {

/// The words of one line of a score, taken from left to right. Whatever is wrong with them is
/// thrown as a ScoreError that names the line.
class Line {
public:
    Line(int number, const std::string& text) : lineNumber(number), words(text) {}

    int number() const { return lineNumber; }

    /// The next word, or nothing at the end of the line or the start of a comment.
    std::string nextWord();
    double nextNumber(double least, double most) { return toNumber(nextWord(), least, most); }

    double toNumber(std::string_view word, double least, double most) const;
    /// The frequency of a pitch such as C4, F#5 or Bb2.
    double toHertz(const std::string& pitch) const;

    template <typename... Pieces>
    [[noreturn]] void fail(const Pieces&... pieces) const {
        std::ostringstream message;
        (message << ... << pieces);
        throw ScoreError(lineNumber, message.str());
    }

private:
    int lineNumber;
    std::istringstream words;
};

} // namespace synth
