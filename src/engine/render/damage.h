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

/// Whether the texels of a batch's texture that a box of texture coordinates reads are all opaque.
using OpaqueTexels = std::function<bool(const DrawList::Batch& batch, const engine::Box& uv)>;

/// Compares the picture on the screen with the next one. A pixel outside the result is covered by the same triangles,
/// in the same order, in both, once what opaque rectangles drawn later hide in each is left out (see `FindCover`), and
/// so comes out the same. `changed` tells a texture whose pixels changed in between. Past `wholeShare` of the screen
/// the result is all of it.
Damage FindDamage(const DrawList& shown, const DrawList& next, const engine::Box& screen,
                  const std::function<bool(uint64_t texture)>& changed, const OpaqueTexels& opaqueTexels,
                  float wholeShare = 0.6f);

/// What each batch of a picture needs: none where opaque rectangles drawn later hide all of it, and no blending where
/// it is only opaque rectangles.
struct Cover {
    std::vector<bool> hidden, opaque;
};

/// An opaque rectangle is an axis-aligned quad of alpha 255, blended normally, untextured or showing only opaque
/// texels.
Cover FindCover(const DrawList& picture, const engine::Box& screen, const OpaqueTexels& opaqueTexels);

}  // namespace render
