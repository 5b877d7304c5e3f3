// Makes the designed levels: decant-levels > assets/levels.json
//
// Every level is the first random layout whose shortest solution has exactly the length planned
// for it. The seed is fixed, so the same file comes out every time.

#include "board/level_bands.h"
#include "board/solver.h"

#include <cstdio>
#include <random>

namespace {

struct Stage {
    int colours;
    /// The shortest solution of each of its levels, in pours.
    QList<int> pours;
};

const Stage stages[] = {
    {2, {3, 4, 5}},
    {3, {6, 7, 8, 8, 9, 10}},
    {4, {9, 10, 10, 11, 11, 12, 12, 13, 13, 14}},
    {5, {12, 13, 13, 14, 14, 15, 15, 15, 16, 16, 16, 17, 17}},
    {6, {15, 16, 16, 17, 17, 17, 18, 18, 18, 19, 19, 19, 20, 20, 20, 21, 21}},
};

/// The tutorial: green only, and tube 1 holds the most of it.
const Layout firstLevel{{.slot3 = 1}, {.slot2 = 1, .slot3 = 1}, {.slot3 = 1}};

Layout shuffled(int colours, std::mt19937& random) {
    QList<int> blocks;
    for (int colour = 1; colour <= colours; ++colour)
        blocks += QList<int>(designedTubeHeight, colour);

    // Not std::shuffle, whose result differs between standard libraries.
    Layout layout(colours + spareTubes);
    for (int tube = 0; tube < colours; ++tube) {
        for (int place = 0; place < designedTubeHeight; ++place)
            layout[tube][place] = blocks.takeAt(random() % blocks.size());
    }
    return layout;
}

bool isFullOfOneColour(const InsideTubeHelper& tube) {
    return tube.slot0 != 0 && tube.slot0 == tube.slot1 && tube.slot0 == tube.slot2 &&
           tube.slot0 == tube.slot3;
}

bool suits(const Layout& layout, int pours, const DesignedLevels& earlier) {
    if (std::ranges::any_of(layout, isFullOfOneColour) ||
        std::ranges::count(earlier.levels, layout, &GenerateTubeHelper::tubes) > 0)
        return false;
    const auto solution = solve(layout, designedTubeHeight, Solution::Shortest);
    return solution && solution->size() == pours;
}

/// A tube a line, so that the file is easy to read and to change by hand.
void print(const DesignedLevels& designed) {
    std::puts(R"({"levels": [)");
    for (const GenerateTubeHelper& design : designed.levels) {
        std::printf(R"( {"level": %d, "tubes": [)", design.level);
        const char* separator = "";
        for (const InsideTubeHelper& tube : design.tubes) {
            std::printf("%s\n", std::exchange(separator, ","));
            std::printf(R"(  {"slot0": %d, "slot1": %d, "slot2": %d, "slot3": %d})", tube.slot0,
                        tube.slot1, tube.slot2, tube.slot3);
        }
        std::puts(&design == &designed.levels.last() ? "]}" : "]},");
    }
    std::puts("]}");
}

} // namespace

int main() {
    std::mt19937 random(2026);
    DesignedLevels designed{{{1, firstLevel}}};
    for (const Stage& stage : stages) {
        for (const int pours : stage.pours) {
            Layout layout;
            do {
                layout = shuffled(stage.colours, random);
            } while (!suits(layout, pours, designed));
            designed.levels.append({int(designed.levels.size()) + 1, layout});
        }
    }
    print(designed);
}
