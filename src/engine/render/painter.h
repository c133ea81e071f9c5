#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.h"

namespace render {

/// The `SpriteEffects::dissolve` that burns away this share of a sprite's area. The two differ between the ends,
/// since the burn's blotches are thickest around its middle.
float DissolveBurning(float share);

/// What a renderer draws with: shapes in its own space, which are placed, faded and clipped on their way into the
/// draw list.
class Painter {
public:
    struct Corner {
        Vec2 position{0}, uv{0};
        Color color;
    };

    /// How a sprite fills a box.
    struct SpriteOptions {
        /// The box's units to one pixel of the sprite's sliced corners.
        float sliceScale = 1;
        /// Only this part of the box is drawn.
        std::optional<engine::Box> part;
        SpriteEffects effects;
    };

    Painter(DrawList& list, const engine::Affine& worldToPixels, const engine::Affine& placement, engine::Box clip,
            float alpha, Blend blend)
        : _list(list),
          _worldToPixels(worldToPixels),
          _toPixels(worldToPixels * placement),
          _clip(clip),
          _alpha(alpha),
          _blend(blend) {}

    /// From here on, shapes are in this space.
    void SetPlacement(const engine::Affine& world) { _toPixels = _worldToPixels * world; }
    void SetBlend(Blend blend) { _blend = blend; }
    float PixelsPerUnit() const;
    bool CanShow(const engine::Box& box) const { return (_toPixels * box).Overlaps(_clip); }

    /// Corners in order round a convex shape of at most four.
    void Polygon(Texture* texture, std::span<const Corner> corners);
    void Quad(Texture* texture, const engine::Box& box, const engine::Box& uv, Color color);
    void DrawSprite(const Sprite& sprite, const engine::Box& box, Color color, const SpriteOptions& options);
    /// The wedge of a sprite from the top round to `turns`: positive is clockwise.
    void DrawSector(const Sprite& sprite, const engine::Box& box, Color color, float turns);

private:
    void DrawSliced(Texture* texture, const Sprite::Data& sprite, const engine::Box& box, Color color,
                    const SpriteOptions& options);
    /// Draws a sprite as a fine mesh, coloured by a function of the place in it (0 to 1 on both axes).
    void DrawShaded(Texture* texture, const engine::Box& box, const engine::Box& uv,
                    const std::function<Color(Vec2)>& shade);

    DrawList& _list;
    engine::Affine _worldToPixels, _toPixels;
    engine::Box _clip;
    float _alpha;
    Blend _blend;
};

}  // namespace render
