/*
 * Answers where a piece fits and works out what a drop completes, using bit sets of cells.
 * `FindClears` judges the board as if the piece were already down, and `Drop` checks the fit, asks
 * it for the clears and then updates the field. The rings around the centre come from two sources:
 * a table built by distance gives their cells as a set, and hand-ordered lists give the order in
 * which they clear.
 */
#include "blockpuzzle/rules/logic/field.h"

namespace blockpuzzle {
namespace {

// The order matters here, so these lists can't be replaced by the sets in `AROUND_CENTRE`. Both
// must name the same cells: 8, 16 and 24 of them.
constexpr Vec2i SQUARE_3[] = {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 3}, {5, 4}, {5, 5}};
constexpr Vec2i SQUARE_5[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 2}, {4, 2}, {5, 2},
                              {3, 6}, {4, 6}, {5, 6}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}};
constexpr Vec2i SQUARE_7[] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {1, 1}, {1, 2}, {1, 3},
                              {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7},
                              {6, 7}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}};

struct RingRule {
    std::span<const Vec2i> order;
    int lines;
};

// Indexed by the value of `Ring`, so the entries must stand in the order of that enum.
constexpr std::array<RingRule, RINGS.size()> RING_RULES = {{
    {SQUARE_3, GameDefine::NUMBER_COUNT_WIN_SQUARE_3},
    {SQUARE_5, GameDefine::NUMBER_COUNT_WIN_SQUARE_5},
    {SQUARE_7, GameDefine::NUMBER_COUNT_WIN_SQUARE_7},
}};

// Sorts each cell by the larger of its horizontal and vertical distances from the centre. Cell (2,
// 5) is 2 across and 1 down from (4, 4), so it goes into `squares[2]`, which `RingCells` reads for
// `Ring::Five`.
constexpr auto AROUND_CENTRE = [] {
    std::array<Cells, CENTRE.x + 1> squares;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            squares[std::max({x - CENTRE.x, CENTRE.x - x, y - CENTRE.y, CENTRE.y - y})] |= Cells::Of({x, y});
        }
    }
    return squares;
}();

const RingRule& RuleOf(Ring ring) {
    return RING_RULES.at(static_cast<size_t>(ring));
}

}  // namespace

std::span<const Vec2i> RingOrder(Ring ring) {
    return RuleOf(ring).order;
}

Cells CellsAround(int distance) {
    return distance >= 0 && distance < std::ssize(AROUND_CENTRE) ? AROUND_CENTRE[distance] : Cells();
}

Cells FittingPlaces(const Field& field, const Footprint& piece) {
    Cells places;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (Fits(field, piece, {x, y})) places |= Cells::Of({x, y});
        }
    }
    return places;
}

bool FitsAnywhere(const Field& field, Footprint piece, bool canRotate) {
    // The fit is tested before each turn, so with `canRotate` all four positions are tried and the
    // piece is turned at most three times. Without it, the first failure ends the search.
    for (int turnsLeft = canRotate ? 3 : 0; FittingPlaces(field, piece).IsEmpty(); --turnsLeft) {
        if (turnsLeft == 0) return false;
        piece = piece.Turned();
    }
    return true;
}

int Clears::LineCount() const {
    int count = static_cast<int>(vertical.count() + horizontal.count());
    for (const Ring ring : RINGS) {
        if (Has(ring)) count += RuleOf(ring).lines;
    }
    return count;
}

// A union of sets, so a cell where two completed lines cross is in it once, although `LineCount`
// counts both lines.
Cells Clears::Covered() const {
    Cells cells;
    for (int line = 0; line < BOARD_SIZE; ++line) {
        if (vertical[line]) cells |= Cells::VerticalLine(line);
        if (horizontal[line]) cells |= Cells::HorizontalLine(line);
    }
    for (const Ring ring : RINGS) {
        if (Has(ring)) cells |= RingCells(ring);
    }
    return cells;
}

Clears FindClears(const Field& field, const Footprint& piece, Vec2i topLeft) {
    // `Moved` needs the whole pattern to stay on the board, so a piece that sticks out must leave
    // before the next line.
    if (!IsInside(piece, topLeft)) return {};
    const Cells filled = field.Blocked() | piece.cells.Moved(topLeft);
    const Vec2i end = topLeft + piece.size;

    Clears clears;
    for (int x = topLeft.x; x < end.x; ++x) clears.vertical[x] = filled.HasAll(Cells::VerticalLine(x));
    for (int y = topLeft.y; y < end.y; ++y) clears.horizontal[y] = filled.HasAll(Cells::HorizontalLine(y));
    // `Blocked` counts a dead centre as filled, which would let the two lines through it look
    // full. In the default mode they must not clear; in the other modes they may.
    if (field.centre == GameDefine::MODE_DEAD_BLOCK::DEFAULT) {
        clears.vertical.reset(CENTRE.x);
        clears.horizontal.reset(CENTRE.y);
    }
    for (const Ring ring : RINGS) clears.rings[static_cast<size_t>(ring)] = filled.HasAll(RingCells(ring));
    return clears;
}

Clears Drop(Field& field, const Footprint& piece, Vec2i topLeft) {
    if (!Fits(field, piece, topLeft)) throw engine::Error("a piece was dropped where it does not fit");
    const Clears clears = FindClears(field, piece, topLeft);
    // Covered cells are removed after the piece is added, so its own cells in a completed line
    // vanish too. A dead centre stays blocked, because that comes from `centre` and not from
    // `occupied`.
    field.occupied = (field.occupied | piece.cells.Moved(topLeft)) - clears.Covered();
    return clears;
}

}  // namespace blockpuzzle
