#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace ui {

/// A touch as the interface sees it, in logical screen pixels.
struct Pointer {
    Vec2 position{0}, delta{0}, pressPosition{0};
    /// When the press began, in `engine::time::SinceStartup` seconds.
    double pressTime = 0;
};

/// The base of what takes touches. An enabled handler makes its object's rectangle a target, drawn or not; a press
/// goes to every handler of the frontmost target and no further. The release goes to whoever took the press, even if
/// disabled since, and comes before the click. A drag goes to the nearest object at or above the target that takes
/// drags; if that is another object, the press is released without a click.
class PointerHandler : public engine::Component {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// The mouse wheel, in notches away from the user. It goes where a drag would.
    virtual void OnWheel(float /*notches*/) {}

    /// Takes touches in at least this size around the rectangle's centre.
    void SetMinTouchSize(Vec2 size) { _minTouchSize = size; }
    /// In the object's own units.
    engine::Box TouchBounds() const;

    void Present(render::Lineup& lineup, const render::Scope& scope) override;

private:
    Vec2 _minTouchSize{0};
};

/// Keeps touches from the interface behind it: a dialog's backdrop, an input lock.
class Blocker : public PointerHandler {};

/// Turns every touch of its rectangle into a signal.
class EventTrigger : public PointerHandler {
public:
    engine::Signal<const Pointer&> entered, pressed, released, clicked, exited, dragBegan, dragged, dragEnded;

    void OnPointerEnter(const Pointer& pointer) override { entered(pointer); }
    void OnPointerDown(const Pointer& pointer) override { pressed(pointer); }
    void OnPointerUp(const Pointer& pointer) override { released(pointer); }
    void OnPointerClick(const Pointer& pointer) override { clicked(pointer); }
    void OnPointerExit(const Pointer& pointer) override { exited(pointer); }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override { dragBegan(pointer); }
    void OnDrag(const Pointer& pointer) override { dragged(pointer); }
    void OnEndDrag(const Pointer& pointer) override { dragEnded(pointer); }
};

/// The object that a press at this screen point would go to, or none. `held` counts as hit wherever its
/// rectangle is, unless something in front of it is hit too.
engine::Ref<engine::Object> TargetAt(Vec2 screenPoint, const engine::Ref<engine::Object>& held = {});

}  // namespace ui
