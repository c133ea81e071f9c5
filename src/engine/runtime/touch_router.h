#pragma once

#include <vector>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns the first touch of each frame into the hooks of colliders and of the interface. Both get every press.
class TouchRouter {
public:
    void Route();

private:
    using Handlers = std::vector<Ref<ui::PointerHandler>>;
    using ColliderHandlers = std::vector<Ref<input::ColliderHandler>>;

    void RouteToColliders(const input::Touch& touch);
    void RouteToInterface(const input::Touch& touch);
    void Hover(const Ref<Object>& target);
    void Press(const Ref<Object>& target);
    void Drag();
    void Release(bool mayClick);

    std::optional<int64_t> _finger;

    Ref<input::Collider> _hoveredCollider;
    ColliderHandlers _pressedColliders;

    ui::Pointer _pointer;
    Ref<Object> _hovered, _pressed;
    Handlers _hoverHandlers, _pressHandlers, _dragHandlers;
    bool _dragging = false;
};

}  // namespace engine
