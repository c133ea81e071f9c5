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

}  // namespace playable
