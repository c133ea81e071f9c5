#include "playable/rules.h"

namespace playable {

bool AreTouching(Vec2i first, Vec2i second) {
    const Vec2i distance = glm::abs(first - second);
    return std::max(distance.x, distance.y) == 1;
}

std::optional<std::array<Vec2i, 2>> FindTouchingPair(const Numbers& numbers) {
    constexpr Vec2i NEIGHBOURS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

    for (int y = numbers.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < numbers.Width(); ++x) {
            const Vec2i place(x, y);
            if (!numbers[place]) continue;
            for (const Vec2i offset : NEIGHBOURS) {
                const Vec2i other = place + offset;
                if (numbers.Contains(other) && numbers[other] == numbers[place]) return std::array{place, other};
            }
        }
    }
    return std::nullopt;
}

std::vector<Fall> FindFalls(const Numbers& numbers) {
    std::vector<Fall> falls;
    for (int x = 0; x < numbers.Width(); ++x) {
        int floor = 0;
        for (int y = 0; y < numbers.Height(); ++y) {
            if (!numbers(x, y)) continue;
            if (y > floor) falls.push_back({{x, y}, {x, floor}});
            ++floor;
        }
    }
    return falls;
}

bool ReadsBefore(Vec2i first, Vec2i second) {
    return first.y == second.y ? first.x < second.x : first.y > second.y;
}

std::vector<ConnectorBar> ConnectorBars(Vec2i first, Vec2i second) {
    constexpr float GAP = 0.1f, DIAGONAL = 1.5f, PAST_THE_EDGE = 18;

    const float right = second.x - first.x, down = first.y - second.y;
    const auto straight = [](float cells) { return cells + (cells - 1) * GAP; };
    if (down == 0) return {{.length = straight(right)}};
    if (right == 0) return {{.length = straight(down), .angle = -90}};
    if (std::abs(right) == down) return {{.length = down * DIAGONAL, .angle = right > 0 ? -45.0f : -135.0f}};

    const float toLineStart = (first.x + 1) * CONNECTOR_UNIT;
    const float runUp = (second.x + 1) * CONNECTOR_UNIT + second.x * GAP;
    return {{.length = PAST_THE_EDGE - 2 * first.x},
            {.length = 2 * (second.x + 1 + second.x * GAP), .position = {-toLineStart - runUp, -CONNECTOR_UNIT}}};
}

}  // namespace playable
