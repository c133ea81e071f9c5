/*
 * Turns the sorted entries of a `Lineup` into batches of triangles in window pixels. `Record`
 * opens a `Painter` for each entry and lets its renderer paint; the painter hands clipped
 * triangles back through `Add`, which appends them to a batch that `BatchFor` finds or opens.
 * Batch order is drawing order, so triangles may join an older batch only where that cannot change
 * the picture.
 */
#include "engine/render/draw_list.h"

#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/lineup.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace render {

void DrawList::Record() {
    static Lineup lineup(Lineup::Purpose::Drawing);

    // Only the count is reset: `BatchFor` clears a batch when it takes it again, so its vertex
    // vector keeps its capacity.
    _count = 0;
    const auto camera = Camera::Main();
    _background = camera ? camera->Background() : Color::Black();
    // This has to come before any painting, since it may drop the atlas pages that glyphs painted
    // earlier in the frame would refer to.
    font::TrimAtlas();

    const engine::Affine view = Camera::MainView();
    const engine::Affine worldToPixels = screen::ToPixels() * view.Inverse();
    const engine::Box viewport = screen::PixelViewport();
    for (const Lineup::Entry& entry : lineup.Gather()) {
        if (entry.clip.IsEmpty() || entry.world.IsFlat()) continue;

        // A scope that nothing has clipped still has `FAR` as its right edge, and then the
        // viewport alone is the clip.
        const bool clipped = entry.clip.max.x < Scope::FAR;
        const engine::Box clip = clipped ? viewport.Intersection(worldToPixels * entry.clip) : viewport;
        auto& renderer = static_cast<Renderer&>(*entry.component);
        Painter painter(*this, worldToPixels, entry.world, clip, entry.alpha, renderer.GetBlend());
        engine::Guard("Drawing", [&] { renderer.Paint(painter); });
    }
}

void DrawList::Add(Texture* texture, Blend blend, std::span<const Vertex> triangles, const engine::Box& bounds) {
    Batch& batch = BatchFor(texture, blend, bounds);
    // The bounds must grow with every addition, because later overlap tests in `BatchFor` rely on
    // them.
    batch.bounds = batch.bounds.Union(bounds);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
}

DrawList::Batch& DrawList::BatchFor(Texture* texture, Blend blend, const engine::Box& bounds) {
    constexpr size_t LOOK_BACK = 16;

    // Joining an older batch draws the new triangles beneath every batch after it, so the search
    // ends at the first one they overlap.
    for (size_t back = 1; back <= std::min(_count, LOOK_BACK); ++back) {
        Batch& batch = _batches[_count - back];
        if (batch.texture == texture && batch.blend == blend) return batch;
        // Light adds up in any order.
        const bool commutes = blend == Blend::Additive && batch.blend == Blend::Additive;
        if (!commutes && batch.bounds.Overlaps(bounds)) break;
    }

    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.texture = texture;
    batch.blend = blend;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

bool DrawList::LooksLike(const DrawList& other) const {
    return _background == other._background &&
           std::ranges::equal(Batches(), other.Batches(), [](const Batch& a, const Batch& b) {
               // Sizes are compared first, so that `memcmp` stays inside both vectors.
               return a.texture == b.texture && a.blend == b.blend && a.vertices.size() == b.vertices.size() &&
                      std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
           });
}

DrawList DrawList::Bottom(size_t count) const {
    DrawList bottom;
    bottom._background = _background;
    bottom._count = std::min(count, _count);
    bottom._batches.assign(_batches.begin(), _batches.begin() + static_cast<ptrdiff_t>(bottom._count));
    return bottom;
}

}  // namespace render
