#pragma once

#include <optional>
#include <vector>

#include "blockpuzzle/rules/generators/block_ai_generator_v2.h"

// Two other ways to deal, kept to be tried against the one that the game uses. They trace their work to the console.

/// Finds the gaps that are most hemmed in and picks shapes that plug them.
namespace BlockAIGenerator {

/// How many cells of one line are blocked.
struct HighPoint {
    int count = 0;
    bool isVertical = false;
    int line = 0;
};

/// How badly one cell wants filling.
struct RatedPlace {
    int value = 0;
    Vec2i position{0};
};

/// A shape and the cells it would fill.
struct Plug {
    blockpuzzle::ShapeId shape = 0;
    blockpuzzle::Cells cells;
};

/// A shape for each of the two worst gaps; none for a gap that nothing in the pool plugs.
std::vector<std::optional<blockpuzzle::ShapeId>> GetBlockNeedFillInBoard(const blockpuzzle::Deal& deal);

/// Every line, the fullest first.
std::vector<HighPoint> GetRowColHighPoint(blockpuzzle::Cells map);
/// Every cell, the highest rated first.
std::vector<RatedPlace> CalculatorPointTileInBoard(blockpuzzle::Cells map, const std::vector<HighPoint>& rowAndColList);
/// The filled cells within two steps, plus two for each of the three fullest lines that runs through the place.
int GetPointTileInMatrix(blockpuzzle::Cells map, Vec2i place, const std::vector<HighPoint>& rowAndColList);
/// The first shape of the pool that covers the place and keeps within two steps of it.
std::optional<Plug> GetMatrixFixTile(blockpuzzle::Cells map, Vec2i place, const blockpuzzle::Pool& pool);

/// The matrix without its full lines; a single empty place when nothing would remain.
blockpuzzle::Shape RemoveOneRowsAndColumns(const blockpuzzle::Shape& matrix);

}  // namespace BlockAIGenerator

/// Deals the best shape by lines, by rectangles and by compactness, from a pool that leans towards the big square.
namespace BlockAIGeneratorV3 {

using BlockAIGeneratorV2::GetArrayMatrixDefault;

/// Three shapes, or none when there is nothing to pick from.
std::vector<blockpuzzle::ShapeId> GetArrayMatrixSupport(const blockpuzzle::Deal& deal);

/// Two times in three, swaps the big square for one of the two rectangles.
blockpuzzle::ShapeId ConvertMatrixSpecial(blockpuzzle::ShapeId shape, engine::Random& random);

}  // namespace BlockAIGeneratorV3
