#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace render {
class Lineup;
struct Scope;
}  // namespace render

namespace engine {

/// A piece of behaviour on an object. Made by `AddComponent`; a constructor only stores its arguments, since the
/// component has no object yet. An exception from a hook is logged and the frame goes on.
class Component : public Node {
public:
    Component();
    ~Component() override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled, and on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed, and
    /// does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the object is first active (even if the component is disabled), after its template is wired.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the call that woke it and before its first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// After the late updates, children before parents.
    virtual void Layout() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Its object and the whole tree are still valid.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// For the engine's own components: changes how the object and its descendants are drawn and touched.
    virtual void Enclose(render::Scope&) const {}
    /// For the engine's own components: takes a place in the order of drawing or touching.
    virtual void Present(render::Lineup&, const render::Scope&) {}

protected:
    /// Answers `SendMessage` of this name.
    void HandleMessage(std::string name, std::function<void(const std::any&)> handler);
    void HandleMessage(std::string name, Action handler);

    /// Runs as the component joins its object, before anything wakes.
    virtual void OnAttach() {}

private:
    friend class Node;
    friend class World;

    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> _handlers;
    uint8_t _phases = 0, _listedPhases = 0;
    bool _enabled = true, _waking = false, _awake = false, _running = false, _started = false, _dying = false;
    bool _hasRoutines = false;
};

/// The per-frame hooks that `T` overrides; only those are called.
template <class T>
constexpr uint8_t PhasesOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    return (requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } ? 0 : FIXED_UPDATE) |
           (requires { { &T::Update } -> std::same_as<Inherited>; } ? 0 : UPDATE) |
           (requires { { &T::LateUpdate } -> std::same_as<Inherited>; } ? 0 : LATE_UPDATE) |
           (requires { { &T::Layout } -> std::same_as<Inherited>; } ? 0 : LAYOUT);
    // clang-format on
}

template <std::derived_from<Component> T, class... Args>
Ref<T> Node::AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Ref<T> handle(component);
    Attach(std::unique_ptr<Component>(component), PhasesOf<T>());
    return handle;
}

}  // namespace engine
