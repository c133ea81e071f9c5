/*
 * Turns sprites and polygons into clipped, coloured triangles for a `DrawList`. Every shape ends
 * in `Polygon`, which moves corners to pixels, applies the inherited alpha, cuts the outline at
 * the clip and adds a fan of triangles. `DrawSprite` chooses between a plain quad, nine slices and
 * a shaded mesh, and may lay a shine over the result. `DissolveBurning` inverts the dissolve
 * effect, so its sums have to follow the same mesh that `DrawShaded` draws.
 */
#include "engine/render/painter.h"

#include <algorithm>

namespace render {
namespace {

using engine::Box;
using engine::Clamp01;
using engine::Mix;

/// A convex shape in pixels. Each of the clip's four sides can add a corner.
struct Outline {
    static constexpr size_t CAPACITY = 8;

    Vertex corners[CAPACITY];
    size_t count = 0;

    // A quad's 4 corners and one more for each of 4 cuts make exactly 8; corners beyond that are
    // dropped.
    void Add(const Vertex& corner) {
        if (count < CAPACITY) corners[count++] = corner;
    }
};

uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest byte instead of down: 0.5 gives 128.
    return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](uint8_t from, uint8_t to) { return static_cast<uint8_t>(Mix(from, to, t) + 0.5f); };
    return {
        Mix(a.position, b.position, t),
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        Mix(a.uv, b.uv, t)};
}

/// What lies on the `side` (1 or -1) of a line across one axis.
Outline Cut(const Outline& whole, int axis, float limit, float side) {
    Outline kept;
    // Depth is positive on the kept side. With limit 10 and side 1, an edge from 4 to 16 has
    // depths -6 and 6, so the new corner lies at t = 0.5, on 10. A corner exactly on the line is
    // kept once, since a product of 0 adds no crossing.
    for (size_t i = 0; i < whole.count; ++i) {
        const Vertex &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.Add(from);
        if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

Vec2 PointIn(const Box& box, Vec2 share) {
    return box.min + box.Size() * share;
}

/// Soft blotches from 0 to 1.
float Noise(Vec2 point) {
    // The value depends on the cell alone, so the blotches stay in place from frame to frame.
    const auto at = [](Vec2 cell) { return glm::fract(std::sin(cell.x * 12.9898f + cell.y * 78.233f) * 437.585f); };
    const Vec2 cell = glm::floor(point), t = glm::smoothstep(0.0f, 1.0f, point - cell);
    return Mix(Mix(at(cell), at(cell + Vec2(1, 0)), t.x), Mix(at(cell + Vec2(0, 1)), at(cell + Vec2(1)), t.x), t.y);
}

/// How far a point is from being burnt away: gone below 0, untouched above 1.
float Unburnt(Vec2 share, float dissolve) {
    constexpr float BLOTCHES = 5, EDGE = 0.15f;
    // The factor `1 + EDGE` makes both ends exact: at dissolve 0 the result is at least 1 even
    // where the noise is 0, and at dissolve 1 it is at most 0 even where the noise is 1.
    return (Noise(share * BLOTCHES) + EDGE - dissolve * (1 + EDGE)) / EDGE;
}

/// The edge of a burn fades out before it is gone.
float AlphaOfUnburnt(float unburnt) {
    return Clamp01(2 * unburnt);
}

/// A shaded sprite is a mesh of this many cells a side, coloured at its corners.
constexpr int SHADED_CELLS = 20;

/// The share of a dissolving sprite's area that is gone, as its mesh draws it.
float BurntShare(float dissolve) {
    constexpr float CELL = 1.0f / SHADED_CELLS;
    const auto alpha = [dissolve](int x, int y) { return AlphaOfUnburnt(Unburnt(Vec2(x, y) * CELL, dissolve)); };
    float shown = 0;
    for (int y = 1; y <= SHADED_CELLS; ++y) {
        for (int x = 1; x <= SHADED_CELLS; ++x) {
            // Two triangles, each shaded evenly between its corners.
            const float a = alpha(x - 1, y - 1), b = alpha(x, y - 1), c = alpha(x, y), d = alpha(x - 1, y);
            // A triangle's mean alpha is a third of its corners' sum and it covers half a cell,
            // hence the sixth.
            shown += (a + b + c + a + c + d) / 6;
        }
    }
    return 1 - shown * CELL * CELL;
}

float ShineAt(Vec2 share, const SpriteEffects& effects) {
    constexpr float BRIGHTNESS = 0.7f;
    // The width must be above 0, as `reach` is a divisor below; `DrawSprite` checks this.
    const float reach = effects.shineWidth / 2;
    const float along = share.x * 0.7f + (1 - share.y) * 0.3f;
    // The band's centre travels from `-reach` to `1 + reach`, so that it starts and ends wholly
    // off the sprite. With a width of 0.2 that is from -0.1 to 1.1.
    return BRIGHTNESS * Clamp01(1 - std::abs(along - Mix(-reach, 1 + reach, effects.shine)) / reach);
}

}  // namespace

// Finds the dissolve value at which the given share of a sprite's area is gone, by searching a
// table of `BurntShare` that is filled on the first call. The search needs ascending values, which
// holds because more dissolve never raises the alpha of a corner.
float DissolveBurning(float share) {
    constexpr int STEPS = 128;
    static const std::array<float, STEPS + 1> BURNT = [] {
        std::array<float, STEPS + 1> burnt{};
        for (int step = 0; step <= STEPS; ++step) burnt[step] = BurntShare(static_cast<float>(step) / STEPS);
        return burnt;
    }();

    if (share <= 0) return 0;
    if (share >= 1) return 1;
    const auto above = std::ranges::lower_bound(BURNT, share);
    if (above == BURNT.begin()) return 0;
    if (above == BURNT.end()) return 1;
    const auto step = static_cast<float>(above - BURNT.begin());
    const float below = *(above - 1);
    // If the entries at steps 64 and 65 were 0.50 and 0.52, a share of 0.51 would give 64.5 / 128,
    // about 0.504. The divisor is above 0, since `below` is less than `share` and `*above` is not.
    return (step - 1 + (share - below) / (*above - below)) / STEPS;
}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(_toPixels.x), glm::length(_toPixels.y));
}

void Painter::Polygon(Texture* texture, std::span<const Corner> corners) {
    Outline outline;
    Box bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    bool visible = false;
    for (const auto& [position, uv, color] : corners) {
        const Vertex vertex{
            _toPixels * position, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _alpha)}, uv};
        outline.Add(vertex);
        bounds = bounds.Union({vertex.position, vertex.position});
        visible |= vertex.color.a > 0;
    }
    // Visibility is judged on the rounded byte, so an alpha that rounds to 0 adds nothing.
    if (!visible || !bounds.Overlaps(_clip)) return;

    // Only the sides that the bounds cross need a cut.
    for (int axis : {0, 1}) {
        if (bounds.min[axis] < _clip.min[axis]) outline = Cut(outline, axis, _clip.min[axis], 1);
        if (bounds.max[axis] > _clip.max[axis]) outline = Cut(outline, axis, _clip.max[axis], -1);
    }

    Vertex triangles[3 * (Outline::CAPACITY - 2)];
    size_t count = 0;
    // A fan from corner 0 fits because the outline is convex: 5 corners give the triangles 0-1-2,
    // 0-2-3 and 0-3-4. A turned shape may be cut away entirely although its bounds overlap the
    // clip, and then nothing is added.
    for (size_t i = 2; i < outline.count; ++i) {
        for (size_t corner : {size_t{0}, i - 1, i}) triangles[count++] = outline.corners[corner];
    }
    if (count > 0) _list.Add(texture, _blend, {triangles, count}, bounds.Intersection(_clip));
}

void Painter::Quad(Texture* texture, const Box& box, const Box& uv, Color color) {
    const Corner corners[] = {{box.min, uv.min, color},
                              {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
                              {box.max, uv.max, color},
                              {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color}};
    Polygon(texture, corners);
}

void Painter::DrawSprite(const Sprite& sprite, const Box& box, Color color, const SpriteOptions& options) {
    if (!sprite || box.IsEmpty()) return;
    const Sprite::Data& data = sprite.Details();
    const SpriteEffects& effects = options.effects;
    Texture* texture = effects.greyscale && data.texture ? &data.texture->Greyscale() : data.texture.get();

    if (effects.dissolve > 0) {
        // Dissolving takes precedence over slices and `part`: the sprite is drawn as one stretched
        // mesh.
        DrawShaded(texture, box, data.uv, [&](Vec2 share) {
            const float unburnt = Unburnt(share, effects.dissolve);
            return engine::Lerp(effects.burnColor, color, unburnt).WithAlpha(color.a * AlphaOfUnburnt(unburnt));
        });
    } else if (options.part || data.slice != engine::Insets{}) {
        DrawSliced(texture, data, box, color, options);
    } else {
        Quad(texture, box, data.uv, color);
    }

    if (effects.shine > 0 && effects.shine < 1 && effects.shineWidth > 0) {
        // The blend is swapped only for the shine and must be put back, as later shapes use the
        // same painter.
        const Blend blend = std::exchange(_blend, Blend::Additive);
        DrawShaded(texture, box, data.uv, [&](Vec2 share) { return Color{.a = color.a * ShineAt(share, effects)}; });
        _blend = blend;
    }
}

void Painter::DrawSliced(Texture* texture, const Sprite::Data& sprite, const Box& box, Color color,
                         const SpriteOptions& options) {
    const Vec2 low(sprite.slice.left, sprite.slice.bottom), high(sprite.slice.right, sprite.slice.top);
    // Corners that would not fit shrink alike on both axes, so that round stays round.
    float scale = options.sliceScale;
    // With insets of 20 on both sides and a box 30 wide, the scale drops to 0.75 and each corner
    // is 15 wide. An axis without insets is passed over, which also avoids dividing by 0.
    for (int axis : {0, 1}) {
        if (low[axis] + high[axis] > 0) scale = std::min(scale, box.Size()[axis] / (low[axis] + high[axis]));
    }

    const Vec2 edges[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
    // Texture edges use the unscaled insets, so a shrunken corner still shows its whole piece of
    // the texture.
    const Vec2 uvs[] = {sprite.uv.min, PointIn(sprite.uv, low / sprite.size),
                        PointIn(sprite.uv, 1.0f - high / sprite.size), sprite.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Box cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            const Box shown = cell.Intersection(options.part.value_or(box));
            if (shown.IsEmpty()) continue;

            const Box uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            // Coordinates are taken relative to the full cell, so `part` cuts the texture off
            // instead of squeezing it. In a cell from 10 to 30, a part starting at 15 begins a
            // quarter of the way in.
            const auto uvAt = [&](Vec2 point) { return PointIn(uv, (point - cell.min) / cell.Size()); };
            Quad(texture, shown, {uvAt(shown.min), uvAt(shown.max)}, color);
        }
    }
}

void Painter::DrawShaded(Texture* texture, const Box& box, const Box& uv, const std::function<Color(Vec2)>& shade) {
    std::array<Corner, SHADED_CELLS + 1> below, above;
    for (int y = 0; y <= SHADED_CELLS; ++y) {
        for (int x = 0; x <= SHADED_CELLS; ++x) {
            const Vec2 share = Vec2(x, y) / static_cast<float>(SHADED_CELLS);
            above[x] = {PointIn(box, share), PointIn(uv, share), shade(share)};
            // Starting at `below[x - 1]` makes the fan split the cell along the diagonal that
            // `BurntShare` assumes.
            if (x > 0 && y > 0) Polygon(texture, std::array{below[x - 1], below[x], above[x], above[x - 1]});
        }
        below = above;
    }
}

// Draws a fan around the box's centre, beginning at the middle of its `max.y` side; the sign of
// `turns` sets the direction.
void Painter::DrawSector(const Sprite& sprite, const Box& box, Color color, float turns) {
    constexpr float EIGHTH = 0.125f;

    if (!sprite) return;
    const auto cornerAt = [&](Vec2 share) {
        return Corner{PointIn(box, share), PointIn(sprite.Details().uv, share), color};
    };
    const auto rimAt = [&](float turn) {
        const Vec2 direction = engine::Rotated({0, 1}, -360 * std::copysign(turn, turns));
        // Dividing by the larger component pushes the point out to the box's edge: a diagonal
        // direction becomes (1, 1), which is a corner.
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of an eighth put a rim point on each box corner passed, so the edge between two points
    // is straight. A turn of 0.3 is drawn as 0 to 0.125, to 0.25, to 0.3.
    for (float from = 0; from < std::abs(turns); from += EIGHTH) {
        const float to = std::min(from + EIGHTH, std::abs(turns));
        Polygon(sprite.Details().texture.get(), std::array{cornerAt({0.5f, 0.5f}), rimAt(from), rimAt(to)});
    }
}

}  // namespace render
