#pragma once

#include "score.h"

#include <vector>

namespace synth {

constexpr int sampleRate = 22050;

/// Mono sound, with values from -1 to 1.
using Samples = std::vector<double>;

Samples render(const Score& score);

} // namespace synth
