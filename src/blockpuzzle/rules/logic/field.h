#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>

#include "blockpuzzle/rules/game_define.h"
#include "blockpuzzle/rules/logic/shapes.h"

/// Where pieces fit and what a drop clears, over plain values.
namespace blockpuzzle {

/// The square rings around the centre, named by their side.
enum class Ring { Three = 0, Five = 1, Seven = 2 };
constexpr std::array RINGS = {Ring::Three, Ring::Five, Ring::Seven};

/// A ring's cells, in the order in which they clear.
std::span<const Vec2i> RingOrder(Ring ring);

/// The cells this many steps from the centre, diagonal steps included: 0 is the centre, 4 the border.
Cells CellsAround(int distance);

inline Cells RingCells(Ring ring) {
    return CellsAround(static_cast<int>(ring) + 1);
}

/// The board, as far as the rules care.
struct Field {
    Cells occupied;
    GameDefine::MODE_DEAD_BLOCK centre = GameDefine::MODE_DEAD_BLOCK::DEFAULT;

    bool HasDeadCentre() const { return centre != GameDefine::MODE_DEAD_BLOCK::NO_DEAD_BLOCK; }
    /// The cells that take no piece.
    Cells Blocked() const { return HasDeadCentre() ? occupied | Cells::Of(CENTRE) : occupied; }
};

/// Whether the whole matrix lies on the board, also where its corners hold no cell.
inline bool IsInside(const Footprint& piece, Vec2i topLeft) {
    return IsOnBoard(topLeft) && topLeft.x + piece.size.x <= BOARD_SIZE && topLeft.y + piece.size.y <= BOARD_SIZE;
}

inline bool Fits(const Field& field, const Footprint& piece, Vec2i topLeft) {
    return IsInside(piece, topLeft) && !field.Blocked().Overlaps(piece.cells.Moved(topLeft));
}

/// Every top-left cell at which the piece fits as it stands.
Cells FittingPlaces(const Field& field, const Footprint& piece);

/// Whether the piece is still a move: it fits somewhere, if need be after turning.
bool FitsAnywhere(const Field& field, Footprint piece, bool canRotate = false);

/// What one drop completes.
struct Clears {
    std::bitset<BOARD_SIZE> vertical;    ///< by x
    std::bitset<BOARD_SIZE> horizontal;  ///< by y
    std::bitset<RINGS.size()> rings;

    bool Has(Ring ring) const { return rings[static_cast<size_t>(ring)]; }
    bool IsEmpty() const { return vertical.none() && horizontal.none() && rings.none(); }
    /// The number that scores: a ring counts for one, two or three lines.
    int LineCount() const;
    /// Every cell of these lines and rings.
    Cells Covered() const;
};

/// The full lines through the piece's matrix and the full rings, with the piece's cells counted as placed.
Clears FindClears(const Field& field, const Footprint& piece, Vec2i topLeft);

/// Places a piece that fits and empties what it completes.
Clears Drop(Field& field, const Footprint& piece, Vec2i topLeft);

}  // namespace blockpuzzle
