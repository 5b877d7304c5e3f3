/*
 * Searches for pours that sort a layout. The layout is packed into a Position, and each new
 * position is stored as a Step with the index of the one it came from. The search takes a position
 * from the open list, tries the pours between its tubes through after, and drops results whose key
 * was seen. At a sorted position, poursUpTo follows the indexes back to the start.
 */
#include "board/solver.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <bit>
#include <deque>

namespace {

/// A tube as a number: one hexadecimal digit a block, the top block last.
struct Tube {
    quint32 blocks = 0;

    // Rounds the used bits up to whole digits: 0x12 has 5 bits, and (5 + 3) / 4 gives 2. Ids must
    // be 1 to 15 to fit a digit and be counted.
    int size() const { return (std::bit_width(blocks) + 3) / 4; }
    int top() const { return blocks & 0xf; }
    void push(int id) { blocks = blocks << 4 | id; }
    void pop() { blocks >>= 4; }
    // For three blocks the pattern is shifted by 12 bits to 0x111, and a top of 2 makes it 0x222.
    // An empty tube also passes, as both sides are 0.
    bool isOneColour() const { return blocks == (0x111111u >> 4 * (6 - size())) * top(); }
    auto operator<=>(const Tube&) const = default;
};

using Position = std::array<Tube, 10>;

struct Step {
    Position position;
    int previous;
    Pour pour;
};

Position positionOf(const Layout& layout, int height) {
    Position position;
    for (int tube = 0; tube < layout.size(); ++tube) {
        // Reading starts at the bottom so that the top block is pushed last: 0 3 1 2 from the top
        // becomes 0x213.
        for (int place = height - 1; place >= 0 && layout[tube][place] != 0; --place)
            position.at(tube).push(layout[tube][place]);
    }
    return position;
}

/// The order of the tubes makes no difference to whether a position can be won.
QByteArray keyOf(Position position) {
    // The position is a copy, so sorting it leaves the tube numbers of the caller's pours valid.
    std::ranges::sort(position);
    return {reinterpret_cast<const char*>(position.data()), sizeof position};
}

bool isSorted(const Position& position, int height) {
    return std::ranges::all_of(position, [height](Tube tube) {
        return tube.size() == 0 || (tube.size() == height && tube.isOneColour());
    });
}

std::optional<Position> after(Position position, Pour pour, int height) {
    Tube& source = position[pour.source];
    Tube& target = position[pour.target];
    const int id = source.top();
    const bool accepted = target.size() == 0 || (target.top() == id && target.size() < height);
    if (pour.source == pour.target || id == 0 || !accepted)
        return std::nullopt;
    // id is not 0 here, so the loop also ends when the source runs empty.
    while (source.top() == id && target.size() < height) {
        source.pop();
        target.push(id);
    }
    return position;
}

QList<Pour> poursUpTo(int last, const std::vector<Step>& steps) {
    QList<Pour> pours;
    // Step 0 is the start and has no pour. Walking back meets the last pour first, hence the
    // prepend.
    for (int step = last; step != 0; step = steps[step].previous)
        pours.prepend(steps[step].pour);
    return pours;
}

} // namespace

std::optional<QList<Pour>> solve(const Layout& layout, int height, Solution wanted) {
    std::vector<Step> steps{{positionOf(layout, height), 0, {}}};
    QSet<QByteArray> seen{keyOf(steps[0].position)};
    std::deque<int> open{0};

    while (!open.empty()) {
        const int current = open.front();
        open.pop_front();
        // A copy is needed, since push_back below can reallocate steps and would leave a reference
        // dangling.
        const Position position = steps[current].position;
        if (isSorted(position, height))
            return poursUpTo(current, steps);

        for (int source = 0; source < layout.size(); ++source) {
            for (int target = 0; target < layout.size(); ++target) {
                const auto next = after(position, {source, target}, height);
                if (!next || seen.contains(keyOf(*next)))
                    continue;
                // A position is marked when it is queued, not when it is taken out, so it cannot
                // be queued twice.
                seen.insert(keyOf(*next));
                // Breadth first finds the shortest solution; depth first finds one far sooner.
                open.insert(wanted == Solution::Shortest ? open.end() : open.begin(),
                            int(steps.size()));
                steps.push_back({*next, current, {source, target}});
            }
        }
    }
    // The open list has run out, so every position that can be reached was examined and none is
    // sorted.
    return std::nullopt;
}
