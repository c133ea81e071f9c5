#pragma once

#include <array>
#include <string_view>

#include "blockpuzzle/rules/logic/cells.h"
#include "blockpuzzle/rules/logic/grid.h"

/// The shapes of pieces, and the table of those that the game deals.
namespace blockpuzzle {

/// A piece's matrix: `NO_CELL`, `CELL` or `GEM_CELL` at each place.
using Shape = Grid<int>;
constexpr int NO_CELL = 0, CELL = 1, GEM_CELL = 2;

/// Reads a picture such as "#../###": rows from the top between slashes, a hash mark for a cell.
Shape ParseShape(std::string_view picture);

/// A shape as the rules see it: its cells, laid in the board's top left corner, and the size of its matrix.
struct Footprint {
    Cells cells;
    Vec2i size{0};

    static Footprint Of(const Shape& shape);

    /// A quarter turn clockwise.
    Footprint Turned() const;
    bool operator==(const Footprint&) const = default;
};

/// An index into the shape table. A shape's number, which levels and weights use, is its id plus one.
using ShapeId = int;

constexpr int SHAPE_COUNT = 41;
constexpr ShapeId BIG_SQUARE = 0, TALL_RECTANGLE = 1, WIDE_RECTANGLE = 2, SINGLE_CELL = 40;

const std::array<Shape, SHAPE_COUNT>& ShapeTable();

/// These two clamp the id into the table.
const Shape& ShapeOf(ShapeId id);
const Footprint& FootprintOf(ShapeId id);

/// Whether a player would take the two for the same piece: equal, or, when pieces can be turned, equal after turning.
bool IsSamePiece(ShapeId first, ShapeId second, bool canRotate);

}  // namespace blockpuzzle
