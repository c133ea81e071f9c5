#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace render {

/// Where two pictures may differ: whole-pixel rectangles that do not overlap, or the whole screen.
struct Damage {
    bool whole = false;
    std::vector<engine::Box> areas;

    bool IsNone() const { return !whole && areas.empty(); }
};

/// Compares the picture on the screen with the next one. A pixel outside the result is covered by the same triangles,
/// in the same order, in both, and so comes out the same. `changed` tells a texture whose pixels changed in between.
/// Past `wholeShare` of the screen the result is all of it.
Damage FindDamage(const DrawList& shown, const DrawList& next, const engine::Box& screen,
                  const std::function<bool(uint64_t texture)>& changed, float wholeShare = 0.6f);

}  // namespace render
