/*
 * Finds the tube height and colour count for a level number, and tests whether a layout matches
 * them.
 */
#include "board/level_bands.h"

#include <algorithm>

namespace {

// The rows must stay in ascending order, as bandOf takes the first that reaches the number: 80
// passes over 79 and gets the row of 139.
constexpr LevelBand bands[] = {
    {79, 4, 6},  {139, 4, 7}, {349, 4, 8}, //
    {399, 5, 6}, {449, 5, 7}, {699, 5, 8}, //
    {769, 6, 6}, {859, 6, 7}, {999, 6, 8},
};

} // namespace

bool LevelBand::fits(const Layout& layout) const {
    if (layout.size() != colours + spareTubes)
        return false;

    QList<int> counts(colours, 0);
    for (const InsideTubeHelper& tube : layout) {
        for (int place = 0; place < InsideTubeHelper::maxPlaces; ++place) {
            const int id = tube[place];
            if (id == 0)
                continue;
            // Places count from the top, so place + 1 is the one underneath.
            const bool floats = place + 1 < height && tube[place + 1] == 0;
            if (id < 1 || id > colours || place >= height || floats)
                return false;
            ++counts[id - 1];
        }
    }
    // At height 4 with 6 colours, all six counts must be 4.
    return counts.count(height) == colours;
}

std::optional<LevelBand> bandOf(int levelNumber) {
    for (const LevelBand& band : bands) {
        if (levelNumber <= band.lastLevelNumber)
            return band;
    }
    return std::nullopt;
}
