#pragma once

#include <optional>
#include <span>

#include "blockpuzzle/rules/logic/field.h"

/// A shape tried at one place of a map, and how the map then rates. One that does not fit rates 0.
struct BlockDataOptimize {
    blockpuzzle::ShapeId shapeBlock = 0;
    /// The cells it fills; when it does not fit, those that it had filled before it met a blocked one.
    blockpuzzle::Cells matrixPlace;
    int score = 0;  ///< lines completed
    int rectangles = 0;
    int compacts = 0;
};

/// How the generators try shapes out on a map of the board. The map is a rough model: it knows no rings, and the dead
/// centre is just a filled cell of it.
namespace blockpuzzle {

/// The full lines, without the two through a dead centre.
int GetScoreMatchCurrentBoard(Cells map, bool hasDeadCentre);
/// Every filled rectangle of at least 2 × 2 adds its width less one.
int CountLargeRectanglesOrSquares(Cells map);
/// Around the top left cell of each filled 2 × 2 square, a filled neighbour adds one and an empty one takes one away.
int CalculateCompactnessForLargeBlocks(Cells map);
/// Each side between two filled cells adds two; each empty cell beside a filled one takes one away.
int CalculateCompactness(Cells map);

/// Empties the full vertical lines, then the horizontal lines that are still full.
Cells ClearRowsAndColumnsWin(Cells map);

inline Cells CloneMatrixWithPlaceBlock(Cells map, Cells placement) {
    return ClearRowsAndColumnsWin(map | placement);
}

/// A search for the best placements. Ratings that it does not ask for stay 0.
struct Trial {
    Cells map;
    bool hasDeadCentre = true;
    bool ratesRectangles = false;
    bool ratesCompactness = false;
    /// Passes over the places whose top left cell is filled, even where the shape has no cell in that corner.
    bool skipsFilledCorners = false;
};

/// The first of the best placements by each rating.
struct BestPlacements {
    BlockDataOptimize byScore, byRectangles, byCompacts;
};

BlockDataOptimize GetPointMatrixAfterPlaceBoard(const Trial& trial, ShapeId shape, Vec2i topLeft);
/// Over every place of one shape; none when every place was passed over.
std::optional<BestPlacements> GetPointMatrixFillBoard(const Trial& trial, ShapeId shape);
/// Over several shapes, ties going to the earlier one; none when nothing was rated.
std::optional<BestPlacements> GetMaxScoreMatrix(const Trial& trial, std::span<const ShapeId> shapes);

}  // namespace blockpuzzle
