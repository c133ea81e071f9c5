/*
 * Works out where two picks lie to each other and what stands between them. Both are put in
 * reading order first, so it does not matter which was picked first.
 */
#include "numberpair/flow/states/pick_rules.h"

namespace numberpair {

Distance DistanceOf(Vec2i first, Vec2i second) {
    const auto [from, to] = InReadingOrder(first, second);
    if (Touches(from, to)) return Distance::None;
    // The end of one row and the start of the next: at a width of 9, (8, 2) and (0, 3) differ by
    // (-8, 1).
    return to - from == Vec2i(1 - LINE_WIDTH, 1) ? Distance::LastAndFirst : Distance::Default;
}

std::vector<Vec2i> PlacesBetween(Vec2i first, Vec2i second, int width) {
    const auto [from, to] = InReadingOrder(first, second);
    const Vec2i span = to - from;
    const bool isStraight = span.x == 0 || std::abs(span.x) == span.y;
    // From (1, 1) to (4, 4) the step is (1, 1), giving (2, 2) and (3, 3). Two places in one row
    // take the reading-order step.
    const auto next = [&](Vec2i place) { return isStraight ? place + glm::sign(span) : NextPlace(place, width); };

    std::vector<Vec2i> places;
    for (Vec2i place = next(from); place != to && place.y <= to.y; place = next(place)) places.push_back(place);
    return places;
}

std::vector<Vec2i> NumbersInTheWay(const Grid& board, Vec2i first, Vec2i second, int width) {
    if (!ValidMatch(board.Get(first.x, first.y).value, board.Get(second.x, second.y).value)) return {};

    std::vector<Vec2i> numbers;
    for (const Vec2i place : PlacesBetween(first, second, width)) {
        const ZqBoardItemData cell = board.Get(place.x, place.y);
        if (!cell.active) continue;
        // One active Block drops the numbers gathered so far.
        if (cell.IsBlock()) return {};
        numbers.push_back(place);
    }
    return numbers;
}

}  // namespace numberpair
