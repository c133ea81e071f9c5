/*
 * Works out the bars that join a pair: one for a row, column or diagonal, otherwise two that wrap
 * around the line's end.
 */
#include "numberpair/board/view/hint_connector.h"

#include "numberpair/board/model/zq_board_item_data.h"

namespace numberpair {
namespace {

constexpr float GAP = 0.1f, DIAGONAL = 1.5f;

// Counts the gaps between cells: 3 cells apart gives 3 + 0.1 * 2 = 3.2.
float StraightLength(float cells) {
    return cells + GAP * (cells - 1);
}

}  // namespace

std::vector<ConnectorBar> ConnectorBars(Vec2i a, Vec2i b) {
    // Sorting first keeps `apart.y` from being negative, so it can serve as a length.
    const auto [first, second] = std::pair<Vec2, Vec2>(InReadingOrder(a, b));
    const Vec2 apart = second - first;

    if (apart.y == 0) return {{.length = StraightLength(apart.x)}};
    if (apart.x == 0) return {{.angle = -90, .length = StraightLength(apart.y)}};
    if (std::abs(apart.x) == apart.y) return {{.angle = apart.x > 0 ? -45.0f : -135.0f, .length = DIAGONAL * apart.y}};

    // Both bars reach well past the board's edge, where the window cuts them off.
    const float entering = second.x + 1 + GAP * second.x;
    const float start = -CONNECTOR_CELL * (first.x + 1) - (CONNECTOR_CELL * (second.x + 1) + GAP * second.x);
    return {{.length = 2 * (9 - first.x)}, {.position = {start, -CONNECTOR_CELL}, .length = 2 * entering}};
}

}  // namespace numberpair
