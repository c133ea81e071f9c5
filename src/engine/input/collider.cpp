/*
 * Finds the colliders at a point of the world and tells handlers when others begin or cease to
 * overlap a trigger's own. Both searches gather a fresh lineup, to which colliders add themselves
 * in Present, and filter it by their own test. Between steps a trigger keeps its last result to
 * compare with the next.
 */
#include "engine/input/collider.h"

#include <algorithm>
#include <ranges>

#include "engine/render/lineup.h"

namespace input {
namespace {

/// The enabled colliders that pass a test of themselves and their placement, the last in the hierarchy first.
template <class Test>
std::vector<engine::Ref<Collider>> CollidersWhere(Test passes) {
    render::Lineup lineup(render::Lineup::Purpose::Colliding);
    std::vector<engine::Ref<Collider>> found;
    for (const render::Lineup::Entry& entry : lineup.Gather() | std::views::reverse) {
        auto* collider = static_cast<Collider*>(entry.component);
        if (passes(*collider, entry.world)) found.emplace_back(collider);
    }
    return found;
}

// Takes the point back into the object's own units, where the collider is a plain box. A flat
// placement is ruled out before its inverse is needed.
bool Covers(const Collider& collider, const engine::Affine& world, Vec2 point) {
    return !world.IsFlat() && engine::Box::Around(collider.offset, collider.size).Contains(world.Inverse() * point);
}

}  // namespace

bool Collider::Contains(Vec2 worldPoint) const {
    return Covers(*this, WorldPlacement(), worldPoint);
}

void Collider::Present(render::Lineup& lineup, const render::Scope& scope) {
    if (lineup.purpose == render::Lineup::Purpose::Colliding) lineup.Add(*this, {.world = scope.world}, {});
}

void Trigger::FixedUpdate() {
    const auto own = RequireComponent<Collider>();
    // A collider that isn't running gets an empty box, which matches nothing below, so what it
    // overlapped before is told as exits.
    const engine::Box bounds = own->IsRunning() ? own->WorldBounds() : engine::Box();
    const auto now = CollidersWhere([&](const Collider& other, const engine::Affine&) {
        return own != &other && !bounds.IsEmpty() && other.WorldBounds().Overlaps(bounds);
    });
    // The new list is stored before a handler runs. From A and B before to B and C now, a handler
    // hears A exit, then C enter, and nothing of B.
    const auto before = std::exchange(_overlapping, now);

    for (const auto& handler : GetComponents<ColliderHandler>()) {
        for (const auto& other : before) {
            if (handler && other && std::ranges::count(now, other) == 0) handler->OnTriggerExit(other);
        }
        for (const auto& other : now) {
            if (handler && other && std::ranges::count(before, other) == 0) handler->OnTriggerEnter(other);
        }
    }
}

std::vector<engine::Ref<Collider>> CollidersAt(Vec2 worldPoint) {
    return CollidersWhere(
        [&](const Collider& collider, const engine::Affine& world) { return Covers(collider, world, worldPoint); });
}

engine::Ref<Collider> ColliderAt(Vec2 worldPoint) {
    const auto colliders = CollidersAt(worldPoint);
    return colliders.empty() ? nullptr : colliders.front();
}

}  // namespace input
