#pragma once

#include "board/layout.h"

#include <optional>

/// A pour, by the positions of its two tubes.
struct Pour {
    int source;
    int target;
};

enum class Solution { Any, Shortest };

/// Pours that sort every colour into a tube of its own, or none if the layout cannot be won.
/// It takes up to ten tubes.
std::optional<QList<Pour>> solve(const Layout& layout, int height, Solution wanted = Solution::Any);
