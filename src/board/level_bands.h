#pragma once

#include "board/layout.h"

#include <optional>

/// Level indexes below this are designed, the others generated.
constexpr int designedLevelCount = 50;
constexpr int designedTubeHeight = 4;

/// Every level has this many more tubes than colours.
constexpr int spareTubes = 2;

/// A stretch of generated levels of one size.
struct LevelBand {
    int lastLevelNumber;
    int height;
    int colours;

    /// Whether a layout has this band's tubes and blocks, with no gap under any block.
    bool fits(const Layout& layout) const;
};

/// The band of a level number, counted from 1. There is none beyond the last level.
std::optional<LevelBand> bandOf(int levelNumber);
