#pragma once

#include <vector>

#include "engine/base/math.h"

namespace numberpair {

/// The distance between two cells, in the units of a bar's position.
constexpr float CONNECTOR_CELL = 1.3f;

/// One bar of the line that joins a pair.
struct ConnectorBar {
    /// Where it starts, from the middle of the pair's first tile.
    Vec2 position{0};
    float angle = 0;
    /// In bar units, which are a little less than a cell.
    float length = 0;
};

/// One straight bar or, around a line's end, one that leaves the board on the right and one that enters on the left.
std::vector<ConnectorBar> ConnectorBars(Vec2i a, Vec2i b);

}  // namespace numberpair
