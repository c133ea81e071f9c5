/*
 * Keeps the order of drawing and turns sprites and lines into shapes. A Sorting holds a layer's
 * index in one shared list of names; Present hands a visible renderer to the lineup with its
 * sorting, and Paint gives the renderer's shapes to a Painter. Groups and masks paint nothing
 * themselves: a group puts its sorting into the scope, and a mask registers a box in world space.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/lineup.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace render {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Default", "UI"};
    return layers;
}

void PaintDisc(Painter& painter, Vec2 center, float radius, Color color) {
    constexpr int WEDGES = 16;

    const auto rim = [&](int i) {
        return Painter::Corner{center + engine::Rotated({radius, 0}, 360.0f * i / WEDGES), {}, color};
    };
    // The last wedge ends at 360 degrees, back on the first rim point, so the fan of triangles
    // closes.
    for (int i = 0; i < WEDGES; ++i)
        painter.Polygon(nullptr, std::array{Painter::Corner{center, {}, color}, rim(i), rim(i + 1)});
}

}  // namespace

// A Sorting keeps an index into this list and not the name, so the list should be in place before
// any Sorting is made from it.
void SetSortingLayers(std::vector<std::string> names) {
    Layers() = std::move(names);
}

Sorting::Sorting(std::string_view layer, int order) : _order(order) {
    const auto found = std::ranges::find(Layers(), layer);
    if (found == Layers().end()) throw engine::Error("there is no sorting layer \"" + std::string(layer) + "\"");
    _layer = static_cast<int>(found - Layers().begin());
}

const std::string& Sorting::LayerName() const {
    return Layers().at(_layer);
}

void Renderer::Present(Lineup& lineup, const Scope& scope) {
    if (lineup.purpose == Lineup::Purpose::Drawing && Alpha() > 0) lineup.Add(*this, scope, GetSorting(), _masked);
}

SpriteRenderer::SpriteRenderer(Sprite sprite, Sorting sorting) {
    SetSprite(std::move(sprite));
    SetSorting(sorting.LayerName(), sorting.Order());
}

Vec2 SpriteRenderer::Size() const {
    return _size ? *_size : GetSprite() ? GetSprite().WorldSize() : Vec2(0);
}

engine::Box SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size(), pivot = GetSprite() ? GetSprite().Pivot() : Vec2(0.5f);
    // The pivot lands on the origin: a size of 2 by 4 with the pivot at (0.5, 0) spans (-1, 0) to
    // (1, 4).
    return {-pivot * size, (1.0f - pivot) * size};
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!GetSprite()) return;
    painter.DrawSprite(GetSprite(), LocalBounds(), GetColor(),
                       {.sliceScale = 1 / GetSprite().Details().pixelsPerUnit, .effects = effects});
}

void SortingGroup::Enclose(Scope& scope) const {
    scope.group = GetSorting();
}

void SpriteMask::Present(Lineup& lineup, const Scope& scope) {
    lineup.AddMask(*this, scope.world * engine::Box::Around({0, 0}, _size));
}

void Polyline::Paint(Painter& painter) {
    std::vector<Vec2> path = points;
    // Neighbouring points that are equal would make a segment of no length, which has no direction
    // for crossSection to work from.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return;
    if (closed) path.push_back(path.front());
    if (inWorldSpace) painter.SetPlacement({});

    // A band one pixel wide that fades to nothing smooths each edge.
    const float feather = 1 / painter.PixelsPerUnit();
    const Color solid = GetColor(), clear = solid.WithAlpha(0);
    const size_t last = path.size() - 1;
    const auto crossSection = [&](size_t i) {
        // On a closed path the first and last entries are the same point, so its neighbours are
        // path[last - 1] and path[1].
        const Vec2 before = i > 0 ? path[i - 1] : closed ? path[last - 1] : path[i];
        const Vec2 after = i < last ? path[i + 1] : closed ? path[1] : path[i];
        const Vec2 in = engine::Normalized(path[i] - before), out = engine::Normalized(after - path[i]);
        const Vec2 along = engine::Normalized(in + out);
        // Widens the joint so that the band keeps its width round a bend: a right angle gives 1 /
        // cos 45°, about 1.41. The floor of 0.5 limits the factor to 2, reached at a turn of 120
        // degrees, so that sharp bends grow no long spikes.
        const float mitre = 1 / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f});
        const float half = engine::Mix(startWidth, endWidth, static_cast<float>(i) / last) / 2;
        const auto at = [&](float offset, Color color) {
            return Painter::Corner{path[i] + Vec2(-along.y, along.x) * mitre * offset, {}, color};
        };
        return std::array{at(-half - feather, clear), at(-half, solid), at(half, solid), at(half + feather, clear)};
    };

    for (size_t i = 0; i < last; ++i) {
        const auto from = crossSection(i), to = crossSection(i + 1);
        // Four corners across make three bands: a fading edge, the solid body and the other fading
        // edge.
        for (size_t band = 0; band < 3; ++band) {
            painter.Polygon(nullptr, std::array{from[band], from[band + 1], to[band + 1], to[band]});
        }
    }
    if (roundCaps && !closed) {
        // The disc has no fading rim, so its edge is set halfway through the line's feather.
        PaintDisc(painter, path.front(), (startWidth + feather) / 2, solid);
        PaintDisc(painter, path.back(), (endWidth + feather) / 2, solid);
    }
}

engine::Ref<SpriteRenderer> AddSprite(const engine::Ref<engine::Node>& parent, std::string name, Sprite sprite,
                                      Sorting sorting, Vec2 position) {
    const auto object = parent->AddChild(std::move(name));
    object->SetLocalPosition(position);
    return object->AddComponent<SpriteRenderer>(std::move(sprite), sorting);
}

}  // namespace render
