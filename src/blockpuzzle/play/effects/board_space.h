#pragma once

#include "engine/ui/rect.h"

namespace blockpuzzle {

/// Where a point of the board lies in a rectangle of the interface. The board stands higher when the banner ad is at
/// the bottom.
Vec2 BoardToLocal(Vec2 boardPosition, const engine::Ref<ui::Rect>& rect);

/// How far from the middle of its parent a rectangle can go and stay inside.
Vec2 RoomAround(const engine::Ref<ui::Rect>& rect);

}  // namespace blockpuzzle
