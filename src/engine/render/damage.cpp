#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>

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

}  // namespace render
