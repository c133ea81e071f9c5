#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace render {
namespace {

using engine::Box;

/// Rectangles this close together are drawn as one: a draw call costs more than a thin strip of pixels.
constexpr float NEARLY_TOUCHING = 8;
/// Beyond this many the bookkeeping costs more than it saves.
constexpr size_t MOST_AREAS = 48;
/// Before batches are matched one by one.
constexpr size_t MOST_PAIRINGS = 200'000;

class Areas {
public:
    explicit Areas(const Box& screen) : _screen(screen) {}

    void Add(const Box& box) {
        // Rasterising touches the pixels whose centres are inside; a pixel more on each side takes in rounding.
        Box grown{glm::floor(box.min) - 1.0f, glm::ceil(box.max) + 1.0f};
        grown = grown.Intersection(_screen);
        if (grown.IsEmpty()) return;
        _boxes.push_back(grown);
        if (_boxes.size() > 4 * MOST_AREAS) Merge();
    }

    void AddTriangles(std::span<const Vertex> vertices) {
        for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
            Add({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
        }
    }

    /// Joins what overlaps or nearly touches until nothing does.
    std::vector<Box> Merge() {
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < _boxes.size(); ++i) {
                const Box near{_boxes[i].min - NEARLY_TOUCHING, _boxes[i].max + NEARLY_TOUCHING};
                for (size_t j = i + 1; j < _boxes.size(); ++j) {
                    if (!near.Overlaps(_boxes[j])) continue;
                    _boxes[i] = _boxes[i].Union(_boxes[j]);
                    _boxes[j] = _boxes.back();
                    _boxes.pop_back();
                    joined = true;
                    break;
                }
                if (joined) break;
            }
            if (!joined && _boxes.size() > MOST_AREAS) {
                // Too many to draw apart: the two that grow least when joined become one.
                size_t best = 0, partner = 1;
                float growth = INFINITY;
                for (size_t i = 0; i < _boxes.size(); ++i) {
                    for (size_t j = i + 1; j < _boxes.size(); ++j) {
                        const Vec2 size = _boxes[i].Union(_boxes[j]).Size();
                        const float more = size.x * size.y - Area(_boxes[i]) - Area(_boxes[j]);
                        if (more < growth) std::tie(growth, best, partner) = std::tuple(more, i, j);
                    }
                }
                _boxes[best] = _boxes[best].Union(_boxes[partner]);
                _boxes[partner] = _boxes.back();
                _boxes.pop_back();
                joined = true;
            }
        }
        return _boxes;
    }

    static float Area(const Box& box) { return box.Width() * box.Height(); }

private:
    Box _screen;
    std::vector<Box> _boxes;
};

bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture.Id() == b.texture.Id() && a.blend == b.blend;
}

bool SameTriangle(const Vertex* a, const Vertex* b) {
    return std::memcmp(a, b, 3 * sizeof(Vertex)) == 0;
}

/// Adds the triangles of two batches of one kind that are not the same in both.
void CompareTriangles(const DrawList::Batch& before, const DrawList::Batch& after, Areas& areas) {
    const std::span<const Vertex> old = before.vertices, now = after.vertices;
    if (old.size() == now.size()) {
        for (size_t i = 0; i + 2 < now.size(); i += 3) {
            if (SameTriangle(&old[i], &now[i])) continue;
            areas.AddTriangles(old.subspan(i, 3));
            areas.AddTriangles(now.subspan(i, 3));
        }
        return;
    }
    // Something came or went in between: what is the same at either end stays.
    size_t front = 0, back = 0;
    const size_t shorter = std::min(old.size(), now.size());
    while (front + 3 <= shorter && SameTriangle(&old[front], &now[front])) front += 3;
    while (back + 3 <= shorter - front && SameTriangle(&old[old.size() - back - 3], &now[now.size() - back - 3])) {
        back += 3;
    }
    areas.AddTriangles(old.subspan(front, old.size() - front - back));
    areas.AddTriangles(now.subspan(front, now.size() - front - back));
}

}  // namespace

Damage FindDamage(const DrawList& shown, const DrawList& next, const engine::Box& screen,
                  const std::function<bool(uint64_t texture)>& changed, float wholeShare) {
    const auto before = shown.Batches(), after = next.Batches();
    if (shown.Background() != next.Background() || before.size() * after.size() > MOST_PAIRINGS) return {.whole = true};

    // The longest run of batches of the same kind in the same order in both: a batch that came, went or moved past
    // another is damage in all its extent, one that stayed only where its triangles changed.
    const size_t rows = before.size() + 1, columns = after.size() + 1;
    std::vector<uint16_t> longest(rows * columns, 0);
    for (size_t i = before.size(); i-- > 0;) {
        for (size_t j = after.size(); j-- > 0;) {
            longest[i * columns + j] = SameKind(before[i], after[j])
                                           ? longest[(i + 1) * columns + j + 1] + 1
                                           : std::max(longest[(i + 1) * columns + j], longest[i * columns + j + 1]);
        }
    }

    Areas areas(screen);
    size_t i = 0, j = 0;
    while (i < before.size() || j < after.size()) {
        if (i < before.size() && j < after.size() && SameKind(before[i], after[j]) &&
            longest[i * columns + j] == longest[(i + 1) * columns + j + 1] + 1) {
            if (after[j].texture.Id() != 0 && changed(after[j].texture.Id())) {
                areas.Add(before[i].bounds);
                areas.Add(after[j].bounds);
            } else {
                CompareTriangles(before[i], after[j], areas);
            }
            ++i, ++j;
        } else if (j == after.size() ||
                   (i < before.size() && longest[(i + 1) * columns + j] >= longest[i * columns + j + 1])) {
            areas.Add(before[i++].bounds);
        } else {
            areas.Add(after[j++].bounds);
        }
    }

    Damage damage{.areas = areas.Merge()};
    float covered = 0;
    for (const Box& area : damage.areas) covered += Areas::Area(area);
    if (covered > wholeShare * Areas::Area(screen)) return {.whole = true};
    return damage;
}

namespace {

/// Covers smaller than this hide too little to be worth looking for.
constexpr float LEAST_COVER = 64 * 64;
constexpr size_t MOST_COVERS = 16;

/// Where the triangles at `at` and the one after are the two halves of an axis-aligned rectangle: as a polygon comes
/// out of the painter, corners 0 1 2 and 0 2 3.
std::optional<Box> RectangleAt(std::span<const Vertex> vertices, size_t at) {
    if (at + 6 > vertices.size()) return {};
    const Vertex* v = &vertices[at];
    if (v[3].position != v[0].position || v[4].position != v[2].position) return {};
    const Vec2 a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
    const bool across = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool down = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    const Box box{glm::min(a, c), glm::max(a, c)};
    if (!(across || down) || box.IsEmpty()) return {};
    return box;
}

/// Whether no pixel's centre lies from `low` to `high`, the gap between two rectangles, when there is one.
bool NoCentreBetween(float low, float high) {
    return high <= low || std::ceil(low - 0.5f) > std::floor(high - 0.5f);
}

/// Rectangles that meet along a side cover what lies between their sides: a sky's upper and lower halves hide all.
void AddCover(std::vector<Box>& covers, Box box) {
    constexpr float CLOSE = 1.0f / 64;  // rounding in the layout

    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < covers.size() && !joined; ++i) {
            const Box& other = covers[i];
            for (int along : {0, 1}) {
                const int across = 1 - along;
                if (std::abs(other.min[along] - box.min[along]) > CLOSE ||
                    std::abs(other.max[along] - box.max[along]) > CLOSE) {
                    continue;
                }
                const bool otherAfter = other.min[across] >= box.min[across];
                const float gapLow = otherAfter ? box.max[across] : other.max[across];
                const float gapHigh = otherAfter ? other.min[across] : box.min[across];
                if (!NoCentreBetween(gapLow, gapHigh)) continue;
                Box joint = box.Union(other);
                joint.min[along] = std::max(box.min[along], other.min[along]);
                joint.max[along] = std::min(box.max[along], other.max[along]);
                box = joint;
                covers[i] = covers.back();
                covers.pop_back();
                joined = true;
                break;
            }
        }
    }
    covers.push_back(box);
}

}  // namespace

Cover FindCover(const DrawList& picture, const Box& screen,
                const std::function<bool(size_t batch, const Box& uv)>& opaqueTexels) {
    const auto batches = picture.Batches();
    Cover cover{std::vector<bool>(batches.size()), std::vector<bool>(batches.size())};
    std::vector<Box> covers;
    for (size_t i = batches.size(); i-- > 0;) {
        const DrawList::Batch& batch = batches[i];
        // A pixel is drawn where its centre is inside a triangle: inside a cover, with a pixel to spare, is hidden.
        // Past the screen's edges there is nothing to draw.
        cover.hidden[i] = std::ranges::any_of(covers, [&](const Box& box) {
            for (int axis : {0, 1}) {
                if (batch.bounds.min[axis] < box.min[axis] + 1 && box.min[axis] > screen.min[axis]) return false;
                if (batch.bounds.max[axis] > box.max[axis] - 1 && box.max[axis] < screen.max[axis]) return false;
            }
            return true;
        });
        if (cover.hidden[i] || batch.blend != Blend::Normal) continue;

        bool allOpaque = !batch.vertices.empty();
        const std::span<const Vertex> vertices = batch.vertices;
        for (size_t at = 0; at + 2 < vertices.size();) {
            const std::optional<Box> box = RectangleAt(vertices, at);
            const bool solid =
                box && std::ranges::all_of(vertices.subspan(at, 6), [](const Vertex& v) { return v.color.a == 255; });
            Box uv{Vec2(INFINITY), Vec2(-INFINITY)};
            if (solid) {
                for (size_t k = at; k < at + 6; ++k) uv = uv.Union({vertices[k].uv, vertices[k].uv});
            }
            if (!solid || (batch.texture.Id() != 0 && !opaqueTexels(i, uv))) {
                allOpaque = false;
                at += 3;
                continue;
            }
            if (Areas::Area(*box) >= LEAST_COVER && covers.size() < MOST_COVERS) AddCover(covers, *box);
            at += 6;
        }
        cover.opaque[i] = allOpaque;
    }
    return cover;
}

}  // namespace render
