/*
 * Keeps the object tree and decides when each component's hooks run. A change to the tree or to a
 * switch goes through `Refresh`, which sets the active flags and then calls Awake, OnEnable or
 * OnDisable; `Enlist` puts components that begin to run on the lists that `RunStarts` and
 * `RunPhase` walk. Destruction runs its hooks first and then parks the nodes in `_graveyard`,
 * which `DestroyDoomed` empties. Hooks may change the tree at any moment, so loops hold Refs and
 * test them again before each call.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Reports a std::exception with the hook's name and the component's path, then returns normally,
// so that one failing component does not stop the rest.
template <class Call>
void GuardHook(const Component& component, const char* hookName, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(fmt::format("{} of \"{}\": {}", hookName, component.Path(), error.what()));
    }
}

void CallPhase(Component& component, Phase phase) {
    switch (phase) {
        case FIXED_UPDATE: return GuardHook(component, "FixedUpdate", [&] { component.FixedUpdate(); });
        case UPDATE: return GuardHook(component, "Update", [&] { component.Update(); });
        case LATE_UPDATE: return GuardHook(component, "LateUpdate", [&] { component.LateUpdate(); });
        case LAYOUT: return GuardHook(component, "Layout", [&] { component.Layout(); });
    }
}

/// Counts this frame towards the wait, and tells whether it is over.
bool IsOver(Wait& wait) {
    // Repeated subtraction leaves tiny remainders; without this margin, a wait could last one
    // frame too long.
    constexpr double ROUNDING = 1e-5;

    // The time is taken off the wait itself, so this may run once a frame at most. A wait of 0.05
    // s at 0.02 s a frame leaves 0.03, 0.01, then -0.01, and is over on the third.
    switch (wait.kind) {
        case Wait::Kind::GameSeconds: return (wait.seconds -= time::Delta()) <= ROUNDING;
        case Wait::Kind::RealSeconds: return (wait.seconds -= time::RealDelta()) <= ROUNDING;
        case Wait::Kind::Condition: return wait.condition();
        default: return true;
    }
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

Object& World::ActiveRoot() {
    // Without a live active scene, an empty one is made. The empty build only clears `_building`,
    // so that the root becomes active.
    if (!_activeRoot) Build(*AddScene("", true), [](Ref<Object>) {});
    return *_activeRoot;
}

Object& World::PersistentRoot() {
    if (!_persistentRoot) {
        _persistentRoot = AddScene("(kept across scenes)", false);
        Build(*_persistentRoot, [](Ref<Object>) {});
    }
    return *_persistentRoot;
}

std::vector<Ref<Object>> World::Roots() {
    // Fetched before the loop, because making it adds to `_roots`. It is listed last, so
    // `DestroyEverything` takes the scenes down before it.
    Object& persistent = PersistentRoot();
    std::vector<Ref<Object>> roots;
    for (const auto& root : _roots) {
        if (root.get() != &persistent && !root->_dying) roots.emplace_back(root.get());
    }
    roots.emplace_back(&persistent);
    return roots;
}

Ref<Object> World::AddScene(std::string name, bool makeActive) {
    Object* root = _roots.emplace_back(new Object(std::move(name))).get();
    root->_isSceneRoot = root->_building = true;
    if (makeActive) _activeRoot = root;
    return root;
}

Ref<Object> World::Create(std::string name, Object& parent, bool asleep) {
    Object* object = parent._children.emplace_back(new Object(std::move(name))).get();
    object->_parent = &parent;
    object->_building = asleep;
    // Set directly, without `Refresh`. An object made under an inactive or dying parent starts
    // inactive, and a sleeping one waits for `Build`.
    object->_activeInHierarchy = parent._activeInHierarchy && !parent._dying && !asleep;
    return object;
}

void World::Build(Object& root, const Template::Build& build) {
    build(&root);
    root._building = false;
    Refresh(root);
}

// Makes the object the last child of its new parent. No hooks run here; that takes a `Refresh`
// afterwards.
void World::Move(Object& object, Object& parent) {
    parent._children.push_back(Detach(object));
    object._parent = &parent;
}

// Hands over ownership. The object must be among its parent's children or, without a parent, in
// `_roots`.
std::unique_ptr<Object> World::Detach(Object& object) {
    auto& siblings = object._parent ? object._parent->_children : _roots;
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    object._parent = nullptr;
    return owned;
}

void World::Refresh(Object& object) {
    // All flags change before the first hook runs, so that whatever wakes can find whatever is about to.
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(object, affected);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void World::UpdateActiveFlags(Object& object, std::vector<Ref<Component>>& affected) {
    // An object without a parent can be active only as a scene root.
    const bool parentActive = object._parent ? object._parent->_activeInHierarchy : object._isSceneRoot;
    const bool active = parentActive && object._active && !object._building;
    // Descendants depend on this flag and their own switches, so if it stays the same, nothing
    // below needs a visit.
    if (active == object._activeInHierarchy) return;

    object._activeInHierarchy = active;
    for (const auto& component : object._components) affected.emplace_back(component.get());
    for (const auto& child : object._children) UpdateActiveFlags(*child, affected);
}

void World::Refresh(Component& component) {
    // Asked afresh after Awake, which may itself deactivate or destroy the object.
    const auto isActive = [&] {
        return component._object->_activeInHierarchy && !component._object->_dying && !component._dying;
    };

    // Awake may flip switches and so come back here; the outer call reads the result once Awake
    // returns.
    if (component._waking) return;
    if (isActive() && !component._awake) {
        component._awake = component._waking = true;
        GuardHook(component, "Awake", [&] { component.Awake(); });
        component._waking = false;
    }
    // Only inactivity or destruction ends routines. A component that is merely disabled keeps
    // them.
    if (!isActive()) StopRoutines(component);

    const bool running = isActive() && component._enabled;
    if (running == component._running) return;
    // Stored before the hook, so that a nested `Refresh` from within it compares with the new
    // state.
    component._running = running;
    if (running) {
        Enlist(component);
        GuardHook(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        GuardHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(&component);
    for (int i = 0; i < PHASE_COUNT; ++i) {
        // Lists only phases not listed yet: with `_phases` 0b0110 and `_listedPhases` 0b0010, only
        // `_listed[2]` gains an entry. Switching off and on between two runs thus causes no double
        // call.
        if ((component._phases & ~component._listedPhases) >> i & 1) _listed[i].emplace_back(&component);
    }
    component._listedPhases = component._phases;
}

// The whole tree is marked before any hook runs, and Refs expire only after the hooks. Memory
// stays until `DestroyDoomed`, so a hook may destroy its own object while still running.
void World::DestroyNow(Object& object) {
    if (object._dying) return;
    std::vector<Ref<Component>> components;
    MarkDying(object, components);
    Retire(components);

    ExpireTree(object);
    _graveyard.push_back(Detach(object));
}

void World::DestroyNow(Component& component) {
    if (component._dying) return;
    component._dying = true;
    Retire({&component});

    component.Expire();
    auto& owned = component._object->_components;
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    // A component goes before its object, which may be in the graveyard already.
    _graveyard.insert(_graveyard.begin(), std::move(*place));
    owned.erase(place);
}

void World::MarkDying(Object& object, std::vector<Ref<Component>>& components) {
    object._dying = true;
    for (const auto& component : object._components) {
        component->_dying = true;
        components.emplace_back(component.get());
    }
    for (const auto& child : object._children) MarkDying(*child, components);
}

void World::Retire(const std::vector<Ref<Component>>& components) {
    // Two passes: every OnDisable comes before the first OnDestroy. A component that never woke
    // gets neither.
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        // A hook may destroy an ancestor, which comes here again: each is told once.
        if (!component || !std::exchange(component->_awake, false)) continue;
        GuardHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
}

// Marks the tree again, since hooks may have added children after `MarkDying`.
void World::ExpireTree(Object& object) {
    object._dying = true;
    object._activeInHierarchy = false;
    object.Expire();
    for (const auto& component : object._components) component->Expire();
    for (const auto& child : object._children) ExpireTree(*child);
}

void World::DestroyDoomed() {
    // Destroy hooks may doom more nodes; these go in the same call.
    while (!_doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(_doomed, {})) {
            if (!node) continue;
            // An object is its own `_object`; otherwise the node is a component.
            if (node->_object == node.Get()) {
                DestroyNow(*node->_object);
            } else {
                DestroyNow(static_cast<Component&>(*node));
            }
        }
    }
    std::erase_if(_routines, [](const auto& run) { return run->ended || !run->owner; });
    // Reset from front to back, because a vector's own order of destruction is unspecified and
    // components must go before their objects.
    for (auto& node : std::exchange(_graveyard, {})) node.reset();
}

void World::DestroyEverything() {
    // A destroy hook may bring a service back to life; a few rounds see the last of them.
    constexpr int ROUNDS = 8;

    for (int round = 0; round < ROUNDS && !_roots.empty(); ++round) {
        for (const Ref<Object>& root : Roots()) {
            if (root) DestroyNow(*root);
        }
        DestroyDoomed();
    }
    // Frees the routines while any remaining objects still exist.
    _routines.clear();
    _roots.clear();
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!owner.IsActiveInHierarchy() || owner._dying) {
        log::Info("A routine was not started, because \"{}\" is inactive.", owner.Path());
        return {};
    }
    owner._hasRoutines = true;
    const auto run = std::make_shared<RoutineHandle::Run>(std::move(routine), &owner);
    // Listed before its first step, so that a `StopRoutines` during that step finds it.
    _routines.push_back(run);
    Advance(*run);
    return RoutineHandle(run);
}

void World::StopRoutines(Component& owner) {
    if (!std::exchange(owner._hasRoutines, false)) return;
    // Only marks them. Erasing would shift the indices in `RunRoutines` and could destroy a
    // routine in mid-step; `DestroyDoomed` removes them.
    for (const auto& run : _routines) {
        if (run->owner == &owner) run->ended = true;
    }
}

void World::Advance(RoutineHandle::Run& run) {
    // A condition that already holds costs no frame; any other kind of wait goes back to
    // `RunRoutines`.
    const auto mayGoOn = [&] {
        const Wait& wait = run.routine.CurrentWait();
        return !run.ended && run.owner && wait.kind == Wait::Kind::Condition && wait.condition();
    };

    // Stays false when the routine finishes or throws, and either ends the run.
    bool waiting = false;
    GuardHook(*run.owner, "A routine", [&] {
        bool alive = run.routine.Resume();
        while (alive && mayGoOn()) alive = run.routine.Resume();
        waiting = alive;
    });
    run.waitingSince = time::FrameCount();
    if (!waiting) run.ended = true;
}

void World::RunRoutines(bool atEndOfFrame) {
    // Routines started during the loop lie beyond `count`. Indexing also survives the vector
    // growing.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineHandle::Run& run = *_routines[i];
        if (run.ended || !run.owner || !TakesPart(*run.owner)) continue;

        Wait& wait = run.routine.CurrentWait();
        if ((wait.kind == Wait::Kind::EndOfFrame) != atEndOfFrame) continue;
        // A wait begun this frame is first counted in the next one. End-of-frame waits are exempt
        // and may end in the frame they began.
        if (!atEndOfFrame && run.waitingSince == time::FrameCount()) continue;

        // Stays empty if the condition throws, which ends the routine.
        std::optional<bool> over;
        GuardHook(*run.owner, "A routine's condition", [&] { over = IsOver(wait); });
        if (!over) run.ended = true;
        if (!run.ended && run.owner && *over) Advance(run);
    }
}

// Repeats until no newcomers are left, so components that a Start brings to life start in the same
// call. One not running is dropped unstarted, and `Enlist` adds it again when it next runs.
void World::RunStarts() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& handle : std::exchange(_unstarted, {})) {
            Component* component = handle.Get();
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            GuardHook(*component, "Start", [&] { component->Start(); });
        }
    }
}

void World::RunPhase(Phase phase) {
    // A phase is a single bit, and its position is the list's index: 0b0100 gives 2.
    auto& listed = _listed[std::countr_zero(static_cast<unsigned>(phase))];
    std::erase_if(listed, [&](const Ref<Component>& component) {
        // Cleared together with the entry; otherwise `Enlist` would take the component for listed
        // and never add it again.
        if (component && !component->_running) component->_listedPhases &= ~phase;
        return !component || !component->_running;
    });

    if (phase == LAYOUT) {
        // Deepest first, so children are laid out before their parents; equals keep their listing
        // order.
        std::ranges::stable_sort(listed, std::greater(), [](const Ref<Component>& component) {
            int depth = 0;
            for (const Object* object = component->_object; object; object = object->_parent) ++depth;
            return depth;
        });
    }

    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].Get();
        if (!component || !component->_running) continue;
        // Layout also reaches components that have not started or lie outside the cover.
        if (phase == LAYOUT || (component->_started && TakesPart(*component))) CallPhase(*component, phase);
    }
}

void World::Broadcast(const char* hookName, const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& handle : FindComponents<Component>()) {
        Component* component = handle.Get();
        if (component && component->_awake) GuardHook(*component, hookName, [&] { hook(*component); });
    }
}

}  // namespace engine
