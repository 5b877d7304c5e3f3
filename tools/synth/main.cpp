/*
 * Turns a text score into a WAV file by reading, rendering and encoding it in memory, and exits
 * with a failure status if any step goes wrong.
 */
#include "render.h"
#include "score.h"
#include "wav.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

int fail(const std::string& place, const std::string& message) {
    // Editors know this shape from compilers, and jump to the place.
    std::cerr << place << ": error: " << message << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: decant-synth <in.tune> <out.wav>\n";
        return EXIT_FAILURE;
    }
    const std::string scorePath = argv[1];
    const std::string wavPath = argv[2];

    std::ifstream text(scorePath);
    if (!text)
        return fail(scorePath, "cannot read the file");

    // The output is opened only after this succeeds, so a mistake in the score leaves an earlier
    // WAV untouched.
    std::string wav;
    try {
        wav = synth::encodeWav(synth::render(synth::readScore(text)));
    } catch (const synth::ScoreError& error) {
        return fail(scorePath + ':' + std::to_string(error.line), error.what());
    }

    std::ofstream file(wavPath, std::ios::binary);
    // Without the flush, a full disk might show only when the file closes, after the status is
    // chosen.
    file << wav << std::flush;
    return file ? EXIT_SUCCESS : fail(wavPath, "cannot write the file");
}
