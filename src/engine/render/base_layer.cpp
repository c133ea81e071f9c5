/*
 * Compares each picture with the one before it, counts how long its lowest batches have stayed the
 * same, and plans a layer from those counts and the area the batches fill. Pictures must come in
 * the order shown, as the counts and the layer's length carry over between calls. A change within
 * the layered run gives the layer up.
 */
#include "engine/render/base_layer.h"

#include <cmath>
#include <cstring>

namespace render {
namespace {

bool SameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture.Id() == b.texture.Id() && a.blend == b.blend && a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

/// How much of the screen the triangles of a batch cover, counting overlaps as often as they are drawn.
float Fill(const DrawList::Batch& batch) {
    double area = 0;
    const std::span<const Vertex> vertices = batch.vertices;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = vertices[i + 1].position - vertices[i].position;
        const Vec2 b = vertices[i + 2].position - vertices[i].position;
        // Half the cross product of two sides, taken as positive whichever way the triangle winds:
        // sides (4, 0) and (0, 3) give 6.
        area += std::abs(double{a.x} * b.y - double{a.y} * b.x) / 2;
    }
    return static_cast<float>(area);
}

}  // namespace

BaseLayer::Plan BaseLayer::Follow(const DrawList& picture, const engine::Box& screen,
                                  const std::function<bool(size_t batch)>& changed, const std::vector<bool>& hidden) {
    const auto before = _previous.Batches(), now = picture.Batches();
    size_t same = 0;
    if (picture.Background() == _previous.Background()) {
        while (same < before.size() && same < now.size() && SameBatch(before[same], now[same]) && !changed(same)) {
            ++same;
        }
    }
    if (_layered > same) _layered = 0;
    _still.resize(now.size());
    // A batch counts on only while all below it stay the same too, so the counts never rise
    // towards the top and the search below can stop at the first short one.
    for (size_t i = 0; i < now.size(); ++i) _still[i] = i < same ? _still[i] + 1 : 0;
    _previous = picture;

    // What is hidden is not drawn at all, and a layer would only cost more.
    const float screenArea = screen.Width() * screen.Height();
    const auto fill = [&](size_t count) {
        float covered = 0;
        for (size_t i = 0; i < count; ++i) covered += hidden[i] ? 0 : Fill(now[i]);
        return covered / screenArea;
    };
    size_t longest = 0;
    while (longest < now.size() && _still[longest] >= STILL_PICTURES) ++longest;

    Plan plan;
    // With 1.5 screens layered, a longer run must fill at least 1.75 to be worth a redraw.
    if (longest > _layered && fill(longest) >= LEAST_FILL &&
        (_layered == 0 || fill(longest) >= fill(_layered) + LEAST_GAIN)) {
        _layered = longest;
        plan.redraw = true;
    }
    // A layer that hiding leaves with too little fill goes unused but is kept, and can serve again
    // without a redraw.
    if (_layered > 0 && fill(_layered) >= LEAST_FILL) plan.batches = _layered;
    return plan;
}

}  // namespace render
