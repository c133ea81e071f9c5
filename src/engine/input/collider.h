#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace input {

/// A box in the world that touches and other colliders can hit.
class Collider : public engine::Component {
public:
    explicit Collider(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) : size(size), offset(offset) {}

    /// In the object's own units.
    Vec2 size, offset;

    bool Contains(Vec2 worldPoint) const;
    engine::Box WorldBounds() const { return WorldPlacement() * engine::Box::Around(offset, size); }

    void Present(render::Lineup& lineup, const render::Scope& scope) override;
};

/// The base of what hears of the first touch on its object's collider. Canvases in front do not shield it.
class ColliderHandler : public engine::Component {
public:
    virtual void OnTouchEnter() {}
    /// Every frame in which the touch lies on the collider.
    virtual void OnTouchOver() {}
    virtual void OnTouchExit() {}
    virtual void OnTouchDown() {}
    /// Every later frame of a press that began here, wherever it is now.
    virtual void OnTouchDrag() {}
    /// The end of that press, even if the collider was disabled since.
    virtual void OnTouchUp() {}

    /// Only on an object with a `Trigger`.
    virtual void OnTriggerEnter(const engine::Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const engine::Ref<Collider>& /*other*/) {}
};

/// Tells its object's handlers when other colliders begin and cease to overlap its own.
class Trigger : public engine::Component {
public:
    void FixedUpdate() override;

private:
    std::vector<engine::Ref<Collider>> _overlapping;
};

/// The enabled colliders at this world point, the last in the hierarchy first.
std::vector<engine::Ref<Collider>> CollidersAt(Vec2 worldPoint);
/// The first of those, or none.
engine::Ref<Collider> ColliderAt(Vec2 worldPoint);

}  // namespace input
