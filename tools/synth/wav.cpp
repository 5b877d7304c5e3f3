#include "wav.h"

#include <cmath>
#include <cstdint>

namespace synth {

std::string encodeWav(const Samples& samples) {
    constexpr int bytesPerSample = 2;
    const auto dataSize = std::ssize(samples) * bytesPerSample;

    std::string bytes;
    // The format is little-endian, whatever the machine is.
    const auto put = [&bytes](int width, std::int64_t value) {
        for (int i = 0; i < width; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };

    bytes += "RIFF";
    put(4, 36 + dataSize); // The size of all that follows.
    bytes += "WAVE";

    bytes += "fmt ";
    put(4, 16); // The size of this chunk.
    put(2, 1);  // Uncompressed.
    put(2, 1);  // One channel.
    put(4, sampleRate);
    put(4, sampleRate * bytesPerSample);
    put(2, bytesPerSample);
    put(2, bytesPerSample * 8);

    bytes += "data";
    put(4, dataSize);
    for (const double sample : samples)
        put(bytesPerSample, std::lround(sample * INT16_MAX));
    return bytes;
}

} // namespace synth
