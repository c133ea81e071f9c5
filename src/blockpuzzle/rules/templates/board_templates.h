#pragma once

#include "blockpuzzle/rules/logic/cells.h"
#include "engine/scene/object.h"

class BlockList;
class Board;

namespace render {
class SpriteRenderer;
}

/// The board and the tray, with their cells and pieces. They measure in world units, for a camera of size 5.
namespace blockpuzzle {

constexpr float PIXELS_PER_UNIT = 192;
constexpr float BOARD_SIDE = 5.4f, GRID_SIDE = 5.28f, CELL_SIDE = GRID_SIDE / BOARD_SIZE;
/// Where the lantern stands, from the board's origin.
constexpr Vec2 GRID_CENTRE{0, -0.1f};
constexpr Vec2 TRAY_CENTRE{0, -3.65f};

struct BoardParts {
    engine::Ref<Board> board;
    /// The board's dark ground, around its origin.
    engine::Ref<render::SpriteRenderer> picture;
    engine::Ref<engine::Object> lantern;
};

BoardParts AddBoard(const engine::Ref<engine::Node>& parent);

/// The rotate buttons go on the canvas.
engine::Ref<BlockList> AddTray(const engine::Ref<engine::Node>& parent, const engine::Ref<engine::Node>& canvas);

}  // namespace blockpuzzle
