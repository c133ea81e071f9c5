/*
 * Follows one finger from press to release and turns its touch into hooks on colliders and on
 * interface objects, each side with its own state. Handlers are collected at the press and kept,
 * so later drags and the release reach those that heard it begin. On the interface side, hover is
 * brought up to date first, since a click needs the pressed object to be the hovered one. The
 * wheel is routed separately, even with no touch.
 */
#include "engine/runtime/touch_router.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using input::ColliderHandler;
using ui::PointerHandler;

/// A finger that moves less than this many logical pixels is still tapping.
constexpr float DRAG_THRESHOLD = 18;

// Only running handlers are taken; a null node gives none.
template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(const Ref<Node>& node) {
    if (!node) return {};
    auto handlers = node->GetComponents<Handler>();
    std::erase_if(handlers, [](const auto& handler) { return !handler->IsRunning(); });
    return handlers;
}

// Climbs to the nearest object with a handler that takes drags, so a list can scroll when one of
// its buttons is pressed.
std::vector<Ref<PointerHandler>> DragHandlersAbove(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        auto handlers = RunningHandlers<PointerHandler>(object);
        std::erase_if(handlers, [](const auto& handler) { return !handler->TakesDrags(); });
        if (!handlers.empty()) return handlers;
    }
    return {};
}

/// Takes the list by value: a hook may start anything, even another press.
template <class Handler, class... Params, class... Args>
void Tell(std::vector<Ref<Handler>> handlers, void (Handler::*hook)(Params...), const Args&... args) {
    // Each reference is tested just before its call, because an earlier hook may have destroyed
    // the handler.
    for (const Ref<Handler>& handler : handlers) {
        if (handler) Guard("A touch of \"" + handler->Name() + "\"", [&] { (handler.Get()->*hook)(args...); });
    }
}

}  // namespace

void TouchRouter::Route() {
    if (const float notches = input::WheelNotches(); notches != 0) {
        Tell(DragHandlersAbove(ui::TargetAt(input::PointerPosition())), &PointerHandler::OnWheel, notches);
    }

    const auto touch = input::FirstTouch();
    if (!touch) return;
    if (touch->phase == input::TouchPhase::Began) _finger = touch->finger;
    // An empty `_finger` equals no finger, so a touch whose beginning was not seen here is ignored
    // too.
    if (_finger != touch->finger) return;  // a second finger, left behind by the first

    RouteToColliders(*touch);
    RouteToInterface(*touch);
    if (touch->IsOver()) _finger.reset();
}

void TouchRouter::RouteToColliders(const input::Touch& touch) {
    // A finished touch or a covered world counts as touching no collider, which makes the hover
    // code below send the exit.
    const bool reachesWorld = !touch.IsOver() && !World::Get().IsCovered();
    const auto collider = reachesWorld ? input::ColliderAt(render::Camera::MainView() * touch.position) : nullptr;

    if (touch.phase == input::TouchPhase::Began) {
        _pressedColliders = RunningHandlers<ColliderHandler>(collider);
        Tell(_pressedColliders, &ColliderHandler::OnTouchDown);
    } else if (touch.IsOver()) {
        Tell(std::exchange(_pressedColliders, {}), &ColliderHandler::OnTouchUp);
    } else {
        // Goes to the colliders that were pressed, even when the finger has moved off them.
        Tell(_pressedColliders, &ColliderHandler::OnTouchDrag);
    }

    if (const auto left = std::exchange(_hoveredCollider, collider); left != collider) {
        Tell(RunningHandlers<ColliderHandler>(left), &ColliderHandler::OnTouchExit);
        Tell(RunningHandlers<ColliderHandler>(collider), &ColliderHandler::OnTouchEnter);
    }
    // Sent in every frame of the touch over a collider, including the one in which it entered.
    Tell(RunningHandlers<ColliderHandler>(collider), &ColliderHandler::OnTouchOver);
}

void TouchRouter::RouteToInterface(const input::Touch& touch) {
    _pointer.position = touch.position;
    _pointer.delta = touch.delta;

    // A pressed button shrinks, and must not slip from under a finger that has not moved.
    const bool resting = glm::distance(touch.position, _pointer.pressPosition) < DRAG_THRESHOLD;
    const Ref<Object> target = ui::TargetAt(touch.position, resting ? _pressed : nullptr);
    Hover(target);

    if (touch.phase == input::TouchPhase::Began) {
        Press(target);
    } else if (touch.IsOver()) {
        // Pointer up and a possible click come before the end of the drag. Only a touch that ended
        // normally may click, not one that was over for another reason.
        Release(touch.phase == input::TouchPhase::Ended);
        if (std::exchange(_dragging, false)) Tell(_dragHandlers, &PointerHandler::OnEndDrag, _pointer);
        _dragHandlers.clear();
        // A lifted finger hovers over nothing, so the exit is sent now.
        Hover({});
    } else if (touch.phase == input::TouchPhase::Moved) {
        Drag();
    }
}

void TouchRouter::Hover(const Ref<Object>& target) {
    if (std::exchange(_hovered, target) == target) return;
    // The exit goes to the handlers that were given the enter, even if they have stopped running
    // since.
    Tell(std::exchange(_hoverHandlers, RunningHandlers<PointerHandler>(target)), &PointerHandler::OnPointerExit,
         _pointer);
    Tell(_hoverHandlers, &PointerHandler::OnPointerEnter, _pointer);
}

void TouchRouter::Press(const Ref<Object>& target) {
    _pointer.pressPosition = _pointer.position;
    _pointer.pressTime = time::SinceStartup();
    _pressed = target;
    _pressHandlers = RunningHandlers<PointerHandler>(target);
    _dragHandlers = DragHandlersAbove(target);
    Tell(_pressHandlers, &PointerHandler::OnPointerDown, _pointer);
}

void TouchRouter::Drag() {
    if (_dragHandlers.empty()) return;
    if (!_dragging) {
        // Pressed at (100, 100), a finger at (110, 110) is 14.1 away and still taps; at (115, 110)
        // it is 18.03 away and drags. Once begun, the drag goes on even if the finger returns.
        if (glm::distance(_pointer.position, _pointer.pressPosition) < DRAG_THRESHOLD) return;
        _dragging = true;
        // When the drag belongs to an object above the pressed one, the press is given up without
        // a click. When the pressed object takes the drag itself, it stays pressed and may still
        // be clicked at the end.
        if (!_dragHandlers.front() || _dragHandlers.front()->GetObject() != _pressed) Release(false);
        Tell(_dragHandlers, &PointerHandler::OnBeginDrag, _pointer);
    }
    Tell(_dragHandlers, &PointerHandler::OnDrag, _pointer);
}

void TouchRouter::Release(bool mayClick) {
    const Ref<Object> pressed = std::exchange(_pressed, {});
    Tell(std::exchange(_pressHandlers, {}), &PointerHandler::OnPointerUp, _pointer);
    // After a press was given up `pressed` is empty, so it matches no hovered object. Handlers are
    // looked up again because the pointer-up hook may have stopped some.
    if (mayClick && pressed == _hovered) {
        Tell(RunningHandlers<PointerHandler>(pressed), &PointerHandler::OnPointerClick, _pointer);
    }
}

}  // namespace engine
