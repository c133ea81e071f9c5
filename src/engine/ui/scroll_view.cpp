/*
 * Turns drags and wheel notches into an offset, the content's anchored position along one axis. A
 * drag sets the offset directly while `LateUpdate` measures its speed; once the drag ends, `Coast`
 * carries that speed on and brings any overshoot back. Both work from `Limits`, which is measured
 * afresh from the two rectangles, so content may change size at any time.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

/// Rates per second, at which speed and overshoot die away.
constexpr float COAST_DRAG = 2.5f, OVERSHOOT_DRAG = 25, SPRING_BACK = 12;
// The part of a drag beyond an end that the content still follows.
constexpr float OVERSHOOT_GIVE = 0.35f;
constexpr float RESTING_SPEED = 8;
// Speed added per notch. At the drag of 2.5 one notch carries the content roughly 500 / 2.5 = 200
// units.
constexpr float WHEEL_SPEED = 500;

}  // namespace

ScrollView::Range ScrollView::Limits() const {
    const engine::Box view = Viewport()->LocalBounds();
    const engine::Box content =
        engine::Affine::Of(_content->LocalPosition(), 0, _content->Scale()) * _content->LocalBounds();
    const int axis = Index();
    // Each end is the present offset plus the gap between matching edges. A view from -50 to 50
    // over content from -250 to 50, at offset 0, gives 0 for the top and 200 for the bottom.
    const Range range{Offset() + view.max[axis] - content.max[axis], Offset() + view.min[axis] - content.min[axis]};
    if (range.min <= range.max) return range;

    // Content smaller than the view rests against the side that its pivot names.
    const float rest = engine::Mix(range.max, range.min, _content->Pivot()[axis]);
    return {rest, rest};
}

float ScrollView::NormalizedPosition() const {
    const Range limits = Limits();
    return engine::InverseLerp(limits.max, limits.min, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
    const Range limits = Limits();
    SetOffset(engine::Mix(limits.max, limits.min, position));
    StopMovement();
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[Index()] = offset;
    _content->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
    const float delta = engine::time::RealDelta();
    if (!_dragging) {
        Coast(delta);
    } else if (delta > 0) {
        // Blends towards the drag's speed, by a third per frame at 60 frames a second, so one
        // jerky frame does not decide the throw. `_lastOffset` still holds the previous frame's
        // offset here.
        _velocity = engine::Lerp(_velocity, (Offset() - _lastOffset) / delta, 20 * delta);
    }
    if (std::exchange(_lastOffset, Offset()) != Offset()) scrolled(NormalizedPosition());
}

void ScrollView::Coast(float delta) {
    constexpr float CLOSE_ENOUGH = 0.25f;

    const Range limits = Limits();
    const float offset = Offset() + _velocity * delta, inside = std::clamp(offset, limits.min, limits.max);
    const float overshoot = offset - inside;
    _velocity *= std::exp(-(overshoot == 0 ? COAST_DRAG : OVERSHOOT_DRAG) * delta);
    if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;

    if (_velocity == 0 && std::abs(overshoot) < CLOSE_ENOUGH / 10) return;  // rounding must not keep the screen awake
    const bool springs = _elastic && std::abs(overshoot) > CLOSE_ENOUGH;
    // At 60 frames a second an overshoot of 40 shrinks to about 33 in one frame. A small one, or
    // any without elasticity, is dropped at once.
    SetOffset(inside + (springs ? overshoot * std::exp(-SPRING_BACK * delta) : 0));
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    _dragging = true;
    // Measured in the viewport, which stays put while the content moves. Offset 20 grabbed at 5
    // gives 15, so a pointer at 35 asks for offset 50.
    _grab = Offset() - Viewport()->ScreenToLocal(pointer.position)[Index()];
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_dragging) return;
    const Range limits = Limits();
    const float wanted = _grab + Viewport()->ScreenToLocal(pointer.position)[Index()];
    if (_unrestricted) return SetOffset(wanted);
    // With an end at 200, a drag to 240 shows 214 if elastic and 200 if not.
    SetOffset(engine::Mix(std::clamp(wanted, limits.min, limits.max), wanted, _elastic ? OVERSHOOT_GIVE : 0));
}

void ScrollView::OnWheel(float notches) {
    // `Coast` turns this speed into movement, so the wheel obeys the same ends as a throw.
    _velocity += notches * (_axis == Axis::Horizontal ? WHEEL_SPEED : -WHEEL_SPEED);
}

engine::Ref<ScrollView> AddScrollView(const engine::Ref<engine::Node>& parent, std::string name, Axis axis,
                                      Place place) {
    const auto viewport = AddRect(parent, std::move(name), place);
    viewport->AddComponent<RectMask>();
    // The content spans the viewport across the scroll axis and has no length along it until it is
    // sized. The pivot on the starting edge makes it grow away from there, and keeps short content
    // at that edge.
    const Place edge =
        axis == Axis::Vertical ? Place{TOP_LEFT, TOP_RIGHT}.Pivot(TOP) : Place{BOTTOM_LEFT, TOP_LEFT}.Pivot(LEFT);
    return viewport->AddComponent<ScrollView>(AddRect(viewport, "Content", edge), axis);
}

}  // namespace ui
