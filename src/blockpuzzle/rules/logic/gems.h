#pragma once

#include <span>

#include "blockpuzzle/rules/logic/shapes.h"
#include "engine/base/random.h"

/// How journey gems get onto dealt pieces.
namespace blockpuzzle {

constexpr int NO_GEM = -1;

/// Where one gem target of the level stands.
struct GemNeed {
    int kind = 0;
    bool isCovered = false;    ///< the gems collected and those on the board have reached the target
    bool isCollected = false;  ///< the gems collected alone have
};

/// The chance of a gem on a piece, in percent.
struct GemChance {
    int whileMissing = 50;  ///< while some kind is not covered
    int whenCovered = 10;
};

/// The kind that a roll of 0 to 99 puts on a piece, or `NO_GEM`. The open kinds share the chance evenly.
int GemForRoll(std::span<const GemNeed> needs, GemChance chance, int roll);

/// Turns one of the shape's cells, drawn at random, into the gem cell.
void MarkGemCell(Shape& shape, engine::Random& random);

}  // namespace blockpuzzle
