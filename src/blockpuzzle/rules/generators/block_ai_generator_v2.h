#pragma once

#include <vector>

#include "blockpuzzle/rules/generators/priority_block.h"
#include "blockpuzzle/rules/logic/field.h"

namespace blockpuzzle {

constexpr int TRAY_SLOTS = 3;

/// What a generator deals for, and from.
struct Deal {
    Field field;
    const Pool& pool;
    bool canRotate;
    engine::Random& random;
};

/// The pool without the big square and without whatever is the same piece as one of the two.
Pool ThirdPieceCandidates(const Pool& pool, ShapeId first, ShapeId second, bool canRotate);

/// A uniformly drawn entry of a pool that is not empty.
ShapeId DrawFrom(const Pool& pool, engine::Random& random);

/// The tray's next three shapes in slot order: by the support path when that is wanted and finds any.
std::vector<ShapeId> DealSet(const Deal& deal, bool wantsSupport);

/// The colours of one set: three different ones of a skin that has this many.
std::vector<int> DealColors(int colorCount, engine::Random& random);

}  // namespace blockpuzzle

/// The generator that the game deals with. Both paths answer three shapes, or none when they have nothing to pick from.
namespace BlockAIGeneratorV2 {

/// One shape that fits the board, and two others.
std::vector<blockpuzzle::ShapeId> GetArrayMatrixDefault(const blockpuzzle::Deal& deal);

/// Helps the player: shapes that, played one after another, complete lines or build big rectangles.
std::vector<blockpuzzle::ShapeId> GetArrayMatrixSupport(const blockpuzzle::Deal& deal);

/// The first table shape equal to the matrix, or 0.
blockpuzzle::ShapeId GetIdBlock(const blockpuzzle::Shape& matrix);

/// Every other time, swaps the big square for one of the two rectangles.
blockpuzzle::ShapeId ConvertMatrixSpecial(blockpuzzle::ShapeId shape, engine::Random& random);

}  // namespace BlockAIGeneratorV2
