/*
 * Scans a grid of numbers for touching pairs and for the falls that close its gaps, and leaves the
 * grid itself unchanged.
 */
#include "playable/rules.h"

#include "numberpair/board/model/zq_board_item_data.h"

namespace playable {

bool AreTouching(Vec2i first, Vec2i second) {
    return first != second && numberpair::Touches(first, second);
}

std::optional<std::array<Vec2i, 2>> FindTouchingPair(const Numbers& numbers) {
    constexpr Vec2i NEIGHBOURS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

    for (int y = numbers.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < numbers.Width(); ++x) {
            const Vec2i place(x, y);
            // Two empty places compare equal, so without this they would count as a pair.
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
        // The lowest row not yet taken. Numbers in rows 0, 2 and 3 give the falls 2 to 1 and 3 to
        // 2, listed from the bottom up.
        int floor = 0;
        for (int y = 0; y < numbers.Height(); ++y) {
            if (!numbers(x, y)) continue;
            if (y > floor) falls.push_back({{x, y}, {x, floor}});
            ++floor;
        }
    }
    return falls;
}

}  // namespace playable
