/*
 * Converts board points to a rectangle's local coordinates and measures how far that rectangle can
 * shift within its parent.
 */
#include "blockpuzzle/play/effects/board_space.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/utilities.h"

namespace blockpuzzle {

Vec2 BoardToLocal(Vec2 boardPosition, const engine::Ref<ui::Rect>& rect) {
    const float lift = GameController::instance->Parent()->Position().y;
    return Utilities::GetLocalPositionFromWorldPosition(boardPosition + Vec2(0, lift), rect);
}

Vec2 RoomAround(const engine::Ref<ui::Rect>& rect) {
    // A width of 300 in a parent of 1000 leaves 350 each way; a rectangle larger than its parent
    // gets 0, not a negative room.
    return glm::max((ui::RectOf(rect->Parent())->Size() - rect->Size()) / 2.0f, Vec2(0));
}

}  // namespace blockpuzzle
