// The number board as the game worlds mount it.
#pragma once

#include "engine/scene/object.h"
#include "numberpair/board/view/pointing_hand.h"
#include "numberpair/board/view/sprite_ref.h"

class ZqGameBoardUI;

namespace numberpair {

/// What a game world fits to the board area. For an area `h` units high, the card's height is `h × boardOffset` and
/// the mask's vertical scale is `h × maskOffset`; at scale 1 the mask is 0.11 units high.
struct BoardParts {
    engine::Ref<ZqGameBoardUI> boardUI;
    engine::Ref<render::SpriteRenderer> board;
    engine::Ref<engine::Object> viewMask, shadowTop, shadowBot, content;
    float boardOffset = 1, maskOffset = 1;
};

/// Ten lines of nine that hang from the parent's origin, with the stage above them; for the tutorial, three lines of
/// five around the origin, with a pointing hand.
BoardParts BuildBoard(const engine::Ref<engine::Node>& parent, bool isTutorial);

/// Hidden until it is played. It points low on a cell of this side, so that the number can still be read.
engine::Ref<PointingHand> AddPointingHand(const engine::Ref<engine::Node>& parent, float cellSide, float scale = 1.2f);

/// The digits, by number. They are white, to be tinted.
SpriteRef NumberSprites();

/// Registers the board's data asset.
void RegisterBoardTemplates();

}  // namespace numberpair
