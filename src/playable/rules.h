// The arithmetic of the playable boards. Places are columns and rows, row 0 at the bottom.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "blockpuzzle/rules/logic/grid.h"
#include "engine/base/math.h"

namespace playable {

constexpr int PAIR_SCORE = 10;

/// The number at each place, or none.
using Numbers = blockpuzzle::Grid<std::optional<int>>;

/// Side by side or corner to corner.
bool AreTouching(Vec2i first, Vec2i second);

/// The first two equal numbers that touch, reading from the top left.
std::optional<std::array<Vec2i, 2>> FindTouchingPair(const Numbers& numbers);

struct Fall {
    Vec2i from, to;
};

/// The moves that close every column's gaps, each into a place that is empty by then.
std::vector<Fall> FindFalls(const Numbers& numbers);

/// One bar of the connector between a pair, in the units of the cell that it is drawn from.
struct ConnectorBar {
    /// A multiple of the distance between two cells.
    float length = 1;
    float angle = 0;
    Vec2 position{0};
};

/// The distance between two cells in those units.
constexpr float CONNECTOR_UNIT = 1.3f;

bool ReadsBefore(Vec2i first, Vec2i second);

/// From the cell that reads first: one bar along a line, a column or a diagonal, or else one that leaves by the end
/// of the line and one that comes in by the start of the next.
std::vector<ConnectorBar> ConnectorBars(Vec2i first, Vec2i second);

}  // namespace playable
