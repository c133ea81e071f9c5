#pragma once

#include <optional>
#include <span>

#include "blockpuzzle/rules/logic/field.h"

/// A fair player that looks one move ahead, for the programs that play by themselves.
namespace blockpuzzle {

struct Move {
    int piece = 0;  ///< its position in the list given
    int turns = 0;  ///< quarter turns to make first
    Vec2i topLeft{0};
};

/// The move that clears the most and leaves the board least ragged, or none when nothing fits. Clearing a `wanted`
/// cell counts extra.
std::optional<Move> PickMove(const Field& field, std::span<const Footprint> pieces, bool canRotate, Cells wanted = {});

}  // namespace blockpuzzle
