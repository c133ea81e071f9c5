/*
 * Walks the scene trees depth first, collects what running components present, and sorts it by
 * key. Each object works on its own copy of the scope, which its components adjust in `Enclose`
 * and its children then inherit. Masks are applied after the whole walk, as an entry may be added
 * before its mask is.
 */
#include "engine/render/lineup.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace render {

const std::vector<Lineup::Entry>& Lineup::Gather() {
    _entries.clear();
    _masks.clear();
    for (const auto& root : engine::SceneRoots()) Walk(*root, {});
    SortFrom(0);

    for (Entry& entry : _entries) {
        if (entry.masked) entry.clip = entry.clip.Intersection(MaskFor(*entry.component));
    }
    return _entries;
}

void Lineup::Add(engine::Component& component, const Scope& scope, Sorting sorting, bool masked) {
    _entries.push_back({scope.canvas.value_or(sorting), &component, scope.world, scope.clip, scope.alpha, masked});
}

void Lineup::Walk(const engine::Object& object, Scope scope) {
    scope.world = object.PlacementUnder(scope.world);
    scope.group.reset();
    for (const auto& component : object.OwnedComponents()) {
        if (component->IsRunning()) component->Enclose(scope);
    }
    // For drawing, zero alpha drops the object with its whole branch; the other purposes still
    // walk it.
    if (purpose == Purpose::Drawing && scope.alpha <= 0) return;

    const size_t first = _entries.size();
    for (const auto& component : object.OwnedComponents()) {
        if (component->IsRunning()) component->Present(*this, scope);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveInHierarchy()) Walk(*child, scope);
    }

    if (!scope.group || purpose != Purpose::Drawing) return;
    // Sorted among themselves and then given one key, they stay together through the later, stable sorts.
    SortFrom(first);
    // Entries with keys 5 and 1 under a group of key 3 are first ordered 1, 5, and then both get
    // 3.
    for (size_t i = first; i < _entries.size(); ++i) _entries[i].sorting = *scope.group;
}

void Lineup::SortFrom(size_t first) {
    const std::span entries = std::span(_entries).subspan(first);
    // Equal keys keep the order of the walk, so a parent's entries stay behind its children's.
    if (!std::ranges::is_sorted(entries, {}, &Entry::sorting)) std::ranges::stable_sort(entries, {}, &Entry::sorting);
}

engine::Box Lineup::MaskFor(const engine::Component& component) const {
    if (_masks.empty()) return {};
    if (_masks.size() == 1) return _masks.front().bounds;

    // Climbing from the component outwards finds the mask that shares the closest ancestor with
    // it.
    for (auto ancestor = component.GetObject(); ancestor; ancestor = ancestor->Parent()) {
        for (const Mask& mask : _masks) {
            if (mask.component->IsWithin(*ancestor)) return mask.bounds;
        }
    }
    return _masks.front().bounds;
}

}  // namespace render
