// What the three playable boards are made of. Lengths are in world units.
#pragma once

#include "engine/ui/label.h"
#include "look/text_styles.h"
#include "numberpair/board/view/zq_board_item_object.h"
#include "playable/fitted_camera.h"
#include "playable/number_cell.h"

namespace playable {

/// On the layer "Board", from back to front.
enum Order { CARD, FRAME, TILE, GLOW, NUMBER, MARK };

inline render::Sorting OnBoard(Order order) {
    return {"Board", order};
}

/// Boards and canvases are both laid out from the middle of the screen, and keep together on every screen.
constexpr float Units(float pixels) {
    return pixels / FittedCamera::PIXELS_PER_UNIT;
}

/// The number on a wooden tile.
constexpr Color WOOD_INK = ZqBoardItemObject::NUMBER_COLOR_NORMAL;
/// A "+10" over the board.
constexpr ui::TextStyle SCORE_POP{
    .weight = look::text::BLACK, .size = 1.5f, .color = look::GOLD, .outline = 0.11f, .outlineColor = look::INK};

struct BoardLook {
    Vec2i cells;
    float spacing;
    /// The middle of the cells, in the parent.
    Vec2 center{0};
    /// More card above the cells.
    float headroom = 0;
};

/// A white card with room for the cells. Gives their parent, whose origin is the middle of the bottom left one.
/// Masked effects show only over the card.
engine::Ref<engine::Object> AddBoard(const engine::Ref<engine::Node>& parent, const BoardLook& look);

/// A square sprite of this side.
engine::Ref<render::SpriteRenderer> AddSquare(const engine::Ref<engine::Node>& parent, std::string name,
                                              render::Sprite sprite, render::Sorting sorting, float side);

/// Hidden until it is shown.
engine::Ref<HintGlow> AddHintGlow(const engine::Ref<engine::Node>& cell, float side);

engine::Ref<ui::Label> AddWorldLabel(const engine::Ref<engine::Node>& parent, std::string name,
                                     const ui::TextStyle& style, render::Sorting sorting, Vec2 position = {0, 0});

engine::Ref<FittedCamera> AddCamera(const engine::Ref<engine::Node>& parent, Color background);

}  // namespace playable
