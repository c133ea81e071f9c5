#pragma once

#include <optional>

#include "blockpuzzle/rules/logic/gems.h"
#include "blockpuzzle/rules/logic/shapes.h"
#include "blockpuzzle/rules/tile_type.h"

// Cells and pieces as plain records: what saved games, levels and the tutorial hand to the board and the tray.

class Tile;

namespace blockpuzzle {

/// The break states of a vase or a rock.
constexpr int CRACKED = 1, INTACT = 2;

}  // namespace blockpuzzle

/// One occupied cell of the board.
struct TileData {
    int shapeColorName = 0;  ///< the colour index, or the kind of a gem or rock
    int bombCount = 0;
    int dotCount = 0;
    TileType tileType = TileType::Normal;
    int VaseStatus = blockpuzzle::INTACT;

    TileData() = default;
    explicit TileData(int colorName) : shapeColorName(colorName) {}
    TileData(TileType type, int colorIndex) : shapeColorName(colorIndex), tileType(type) {}

    static TileData GetTileData(const Tile& tile);

    void Fields(engine::Archive& field) {
        field("shapeColorName", shapeColorName);
        field("bombCount", bombCount);
        field("dotCount", dotCount);
        field("tileType", tileType);
        field("VaseStatus", VaseStatus);
    }
    bool operator==(const TileData&) const = default;
};

/// One piece of the tray. An empty matrix stands for an empty slot.
struct BlockData {
    blockpuzzle::Shape matrix;  ///< as the piece is turned now, with its gem cell
    int blockColor = 0;
    int GemType = blockpuzzle::NO_GEM;

    BlockData() = default;
    BlockData(blockpuzzle::Shape shape, int color, int gemType = blockpuzzle::NO_GEM)
        : matrix(std::move(shape)), blockColor(color), GemType(gemType) {}

    void Fields(engine::Archive& field) {
        field("matrix", matrix);
        field("blockColor", blockColor);
        field("GemType", GemType);
    }
    bool operator==(const BlockData&) const = default;
};

namespace blockpuzzle {

/// What a board holds, cell by cell. One of no size stands for no content.
using BoardContent = Grid<std::optional<TileData>>;

}  // namespace blockpuzzle
