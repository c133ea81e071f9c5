#pragma once

#include <vector>

#include "engine/base/math.h"

namespace numberpair {

/// One bar of the line that joins a pair.
struct ConnectorBar {
    /// Where it starts, from the middle of the pair's first tile.
    Vec2 position{0};
    float angle = 0;
    /// In bar units, which are a little less than a cell.
    float length = 0;
};

/// Whether `a` comes before `b` in reading order.
inline bool ComesFirst(Vec2i a, Vec2i b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

/// One straight bar or, around a line's end, one that leaves the board on the right and one that enters on the left.
std::vector<ConnectorBar> ConnectorBars(Vec2i a, Vec2i b);

}  // namespace numberpair
