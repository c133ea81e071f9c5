#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/rules/block_records.h"

namespace levels {

constexpr Vec2i Mirrored(Vec2i cell) {
    return {blockpuzzle::BOARD_SIZE - 1 - cell.x, cell.y};
}

/// A hand-drawn layout, whose right half mirrors its left.
struct Figure {
    /// Every cell as a tile, the gems' too.
    blockpuzzle::BoardContent tiles{blockpuzzle::BOARD_SIZE, blockpuzzle::BOARD_SIZE};
    /// Where gems stand, and where vases and rocks may, in reading order. A spot stands for its mirror image too.
    std::vector<Vec2i> gemSpots, obstacleSpots;
};

using Figures = std::map<std::string, Figure>;

/// Reads the sheet of figures, whose first lines explain it. Throws `engine::Error`, naming the figure at fault.
Figures ParseFigures(std::string_view sheet);

}  // namespace levels
