#include "numberpair/board/view/hint_connector.h"

namespace numberpair {
namespace {

constexpr float GAP = 0.1f, DIAGONAL = 1.5f, CELL = 1.3f;

float StraightLength(float cells) {
    return cells + GAP * (cells - 1);
}

}  // namespace

std::vector<ConnectorBar> ConnectorBars(Vec2i a, Vec2i b) {
    const Vec2 first = ComesFirst(a, b) ? a : b, second = ComesFirst(a, b) ? b : a;
    const Vec2 apart = second - first;

    if (apart.y == 0) return {{.length = StraightLength(apart.x)}};
    if (apart.x == 0) return {{.angle = -90, .length = StraightLength(apart.y)}};
    if (std::abs(apart.x) == apart.y) return {{.angle = apart.x > 0 ? -45.0f : -135.0f, .length = DIAGONAL * apart.y}};

    // Both bars reach well past the board's edge, where the window cuts them off.
    const float entering = second.x + 1 + GAP * second.x;
    const float start = -CELL * (first.x + 1) - (CELL * (second.x + 1) + GAP * second.x);
    return {{.length = 2 * (9 - first.x)}, {.position = {start, -CELL}, .length = 2 * entering}};
}

}  // namespace numberpair
