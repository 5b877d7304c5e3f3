#pragma once

#include "render.h"

#include <string>

namespace synth {

/// The bytes of a 16-bit mono WAV file with the plain 44-byte header.
std::string encodeWav(const Samples& samples);

} // namespace synth
