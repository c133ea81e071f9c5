#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace render {
namespace {

using engine::Box;

/// Rectangles this close together are drawn as one: a draw call costs more than a thin strip of pixels.
constexpr float NEARLY_TOUCHING = 8;
/// Rectangles are joined where that draws at most this many pixels in vain, or this share of the smaller one's: a
/// large rectangle that took in a share of its own would swallow its small neighbours one by one.
constexpr float LEAST_WASTE = 2048;
constexpr float WASTE_SHARE = 0.25f;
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

    /// Joins what nearly touches, where little is drawn in vain for it, and takes out of the rest what overlaps, until
    /// no two overlap.
    std::vector<Box> Merge() {
        // Beyond this many cuts, as if rectangles took turns at cutting each other, they are simply joined.
        size_t cutsLeft = 16 * _boxes.size() + 64;
        while (JoinOrCut(cutsLeft) || JoinTwoOfTooMany()) {
        }
        return _boxes;
    }

    static float Area(const Box& box) { return box.IsEmpty() ? 0 : box.Width() * box.Height(); }

private:
    /// One pass over all pairs; gives whether it joined or cut any.
    bool JoinOrCut(size_t& cutsLeft) {
        bool changed = false;
        for (size_t i = 0; i < _boxes.size(); ++i) {
            for (size_t j = i + 1; j < _boxes.size();) {
                const Box a = _boxes[i], b = _boxes[j];
                const Box near{a.min - NEARLY_TOUCHING, a.max + NEARLY_TOUCHING};
                if (!near.Overlaps(b)) {
                    ++j;
                    continue;
                }
                const float both = Area(a) + Area(b) - Area(a.Intersection(b));
                const bool worthJoining =
                    Area(a.Union(b)) - both <= std::max(LEAST_WASTE, std::min(Area(a), Area(b)) * WASTE_SHARE);
                if (!worthJoining && !a.Overlaps(b)) {
                    ++j;
                    continue;
                }
                RemoveAt(j);
                changed = true;
                if (worthJoining || cutsLeft == 0) {
                    // Grown, it is compared with all the others again.
                    _boxes[i] = a.Union(b);
                    j = i + 1;
                    continue;
                }
                --cutsLeft;
                // What is left of b beside a: above, below, to the left and to the right of it.
                const float top = std::max(a.min.y, b.min.y), bottom = std::min(a.max.y, b.max.y);
                const Box parts[] = {{b.min, {b.max.x, a.min.y}},
                                     {{b.min.x, a.max.y}, b.max},
                                     {{b.min.x, top}, {a.min.x, bottom}},
                                     {{a.max.x, top}, {b.max.x, bottom}}};
                for (const Box& part : parts) {
                    if (!part.IsEmpty()) _boxes.push_back(part);
                }
            }
        }
        return changed;
    }

    /// Too many to draw apart: the two that grow least when joined become one.
    bool JoinTwoOfTooMany() {
        if (_boxes.size() <= MOST_AREAS) return false;
        size_t best = 0, partner = 1;
        float growth = INFINITY;
        for (size_t i = 0; i < _boxes.size(); ++i) {
            for (size_t j = i + 1; j < _boxes.size(); ++j) {
                const float more = Area(_boxes[i].Union(_boxes[j])) - Area(_boxes[i]) - Area(_boxes[j]);
                if (more < growth) std::tie(growth, best, partner) = std::tuple(more, i, j);
            }
        }
        _boxes[best] = _boxes[best].Union(_boxes[partner]);
        RemoveAt(partner);
        return true;
    }

    void RemoveAt(size_t at) {
        _boxes[at] = _boxes.back();
        _boxes.pop_back();
    }

    Box _screen;
    std::vector<Box> _boxes;
};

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

/// The opaque rectangles of a picture, and from which batch on each hides what is drawn before it.
class Covers {
public:
    Covers(const DrawList& picture, const Box& screen, const OpaqueTexels& opaqueTexels, Cover* cover = nullptr)
        : _screen(screen) {
        const auto batches = picture.Batches();
        std::vector<Box> current;
        for (size_t i = batches.size(); i-- > 0;) {
            const DrawList::Batch& batch = batches[i];
            Settle();
            const bool hidden = Hide(i, batch.bounds);
            if (cover) cover->hidden[i] = hidden;
            if (hidden || batch.blend != Blend::Normal) continue;

            bool allOpaque = !batch.vertices.empty();
            const std::span<const Vertex> vertices = batch.vertices;
            for (size_t at = 0; at + 2 < vertices.size();) {
                const std::optional<Box> box = RectangleAt(vertices, at);
                const bool solid = box && std::ranges::all_of(vertices.subspan(at, 6),
                                                              [](const Vertex& v) { return v.color.a == 255; });
                Box uv{Vec2(INFINITY), Vec2(-INFINITY)};
                if (solid) {
                    for (size_t k = at; k < at + 6; ++k) uv = uv.Union({vertices[k].uv, vertices[k].uv});
                }
                if (!solid || (batch.texture.Id() != 0 && !opaqueTexels(batch, uv))) {
                    allOpaque = false;
                    at += 3;
                    continue;
                }
                if (Areas::Area(*box) >= LEAST_COVER && current.size() < MOST_COVERS) {
                    AddCover(current, *box);
                    _found.push_back({current.back(), i, {}});
                }
                at += 6;
            }
            if (cover) cover->opaque[i] = allOpaque;
        }
        Settle();
    }

    /// Whether all that a box drawn in `batch` touches is covered by what is drawn after it.
    bool Hide(size_t batch, const Box& box) const {
        return std::ranges::any_of(_found, [&](const Found& found) {
            if (found.batch <= batch) return false;
            const Box& hidden = found.hidden;
            return box.min.x >= hidden.min.x && box.min.y >= hidden.min.y && box.max.x <= hidden.max.x &&
                   box.max.y <= hidden.max.y;
        });
    }

    /// The parts of a box drawn in `batch` that no cover drawn after it hides: the box itself if they are many.
    std::vector<Box> Seen(size_t batch, const Box& box) const {
        std::vector<Box> parts;
        if (!AddSeen(batch, box, 0, parts)) parts.assign(1, box);
        return parts;
    }

private:
    struct Found {
        Box box;
        size_t batch;
        /// What it hides of what is drawn before it.
        Box hidden;
    };

    /// A pixel is drawn where its centre is inside a triangle: inside a cover, with a pixel to spare, is hidden. Past
    /// the screen's edges there is nothing to draw. Where another cover drawn no earlier lies along a whole side, the
    /// pixels along that side are hidden too, and a pixel into the other: a panel drawn in nine pieces hides what lies
    /// under its seams. So for the sides along one axis only, so that no corner is taken that neither covers.
    /// Once every cover of the batches above is found.
    void Settle() {
        for (; _settled < _found.size(); ++_settled) _found[_settled].hidden = Hidden(_found[_settled]);
    }

    Box Hidden(const Found& found) const {
        const Box& box = found.box;
        Box hidden = box;
        for (int axis : {0, 1}) {
            hidden.min[axis] = box.min[axis] > _screen.min[axis] ? box.min[axis] + 1 : -INFINITY;
            hidden.max[axis] = box.max[axis] < _screen.max[axis] ? box.max[axis] - 1 : INFINITY;
        }
        for (int axis : {0, 1}) {
            const int across = 1 - axis;
            bool extended = false;
            for (const Found& other : _found) {
                if (&other == &found || other.batch < found.batch || other.box.min[across] > box.min[across] ||
                    other.box.max[across] < box.max[across]) {
                    continue;
                }
                if (NoCentreBetween(box.max[axis], other.box.min[axis]) && other.box.max[axis] >= box.max[axis] + 2 &&
                    std::isfinite(hidden.max[axis])) {
                    hidden.max[axis] = box.max[axis] + 1;
                    extended = true;
                }
                if (NoCentreBetween(other.box.max[axis], box.min[axis]) && other.box.min[axis] <= box.min[axis] - 2 &&
                    std::isfinite(hidden.min[axis])) {
                    hidden.min[axis] = box.min[axis] - 1;
                    extended = true;
                }
            }
            if (extended) break;
        }
        return hidden;
    }

    bool AddSeen(size_t batch, const Box& box, size_t from, std::vector<Box>& into) const {
        constexpr size_t MOST_PARTS = 16;

        for (size_t k = from; k < _found.size(); ++k) {
            if (_found[k].batch <= batch) continue;
            const Box& hidden = _found[k].hidden;
            if (!hidden.Overlaps(box)) continue;
            // What is left beside the cover: above, below, to the left and to the right of it.
            const Box parts[] = {
                {box.min, {box.max.x, hidden.min.y}},
                {{box.min.x, hidden.max.y}, box.max},
                {{box.min.x, std::max(box.min.y, hidden.min.y)}, {hidden.min.x, std::min(box.max.y, hidden.max.y)}},
                {{hidden.max.x, std::max(box.min.y, hidden.min.y)}, {box.max.x, std::min(box.max.y, hidden.max.y)}}};
            for (const Box& part : parts) {
                if (!part.IsEmpty() && !AddSeen(batch, part, k + 1, into)) return false;
            }
            return true;
        }
        into.push_back(box);
        return into.size() <= MOST_PARTS;
    }

    Box _screen;
    std::vector<Found> _found;
    size_t _settled = 0;
};

bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture.Id() == b.texture.Id() && a.blend == b.blend;
}

bool SameTriangle(const Vertex* a, const Vertex* b) {
    return std::memcmp(a, b, 3 * sizeof(Vertex)) == 0;
}

using AddBox = std::function<void(const Box&)>;

void AddTriangles(std::span<const Vertex> vertices, const AddBox& add) {
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        add({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    }
}

/// Adds the triangles of two batches of one kind that are not the same in both.
void CompareTriangles(const DrawList::Batch& before, const DrawList::Batch& after, const AddBox& addOld,
                      const AddBox& addNew) {
    const std::span<const Vertex> old = before.vertices, now = after.vertices;
    if (old.size() == now.size()) {
        for (size_t i = 0; i + 2 < now.size(); i += 3) {
            if (SameTriangle(&old[i], &now[i])) continue;
            AddTriangles(old.subspan(i, 3), addOld);
            AddTriangles(now.subspan(i, 3), addNew);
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
    AddTriangles(old.subspan(front, old.size() - front - back), addOld);
    AddTriangles(now.subspan(front, now.size() - front - back), addNew);
}

}  // namespace

Damage FindDamage(const DrawList& shown, const DrawList& next, const engine::Box& screen,
                  const std::function<bool(uint64_t texture)>& changed, const OpaqueTexels& opaqueTexels,
                  float wholeShare) {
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

    // What an opaque rectangle drawn later hides in its picture is left out of both.
    const Covers coversBefore(shown, screen, opaqueTexels), coversAfter(next, screen, opaqueTexels);
    Areas areas(screen);
    size_t i = 0, j = 0;
    const AddBox addOld = [&](const Box& box) {
        for (const Box& part : coversBefore.Seen(i, box)) areas.Add(part);
    };
    const AddBox addNew = [&](const Box& box) {
        for (const Box& part : coversAfter.Seen(j, box)) areas.Add(part);
    };
    while (i < before.size() || j < after.size()) {
        if (i < before.size() && j < after.size() && SameKind(before[i], after[j]) &&
            longest[i * columns + j] == longest[(i + 1) * columns + j + 1] + 1) {
            if (after[j].texture.Id() != 0 && changed(after[j].texture.Id())) {
                addOld(before[i].bounds);
                addNew(after[j].bounds);
            } else {
                CompareTriangles(before[i], after[j], addOld, addNew);
            }
            ++i, ++j;
        } else if (j == after.size() ||
                   (i < before.size() && longest[(i + 1) * columns + j] >= longest[i * columns + j + 1])) {
            addOld(before[i].bounds);
            ++i;
        } else {
            addNew(after[j].bounds);
            ++j;
        }
    }

    Damage damage{.areas = areas.Merge()};
    float covered = 0;
    for (const Box& area : damage.areas) covered += Areas::Area(area);
    if (covered > wholeShare * Areas::Area(screen)) return {.whole = true};
    return damage;
}

Cover FindCover(const DrawList& picture, const Box& screen, const OpaqueTexels& opaqueTexels) {
    Cover cover{std::vector<bool>(picture.Batches().size()), std::vector<bool>(picture.Batches().size())};
    Covers(picture, screen, opaqueTexels, &cover);
    return cover;
}

}  // namespace render
