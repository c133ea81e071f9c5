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

/// The cells of the board that are more than tiles. A classic game has none.
struct Items {
    Cells wanted;  ///< those that the level still asks for
    Cells whole;   ///< those that stay, cracked, after a clear
};

/// The move that clears the most, brings wanted items nearest to a clear and leaves the board least ragged, or none
/// when nothing fits. A piece's gem cell is wanted too.
std::optional<Move> PickMove(const Field& field, std::span<const Shape> pieces, bool canRotate,
                             const Items& items = {});

}  // namespace blockpuzzle
