/*
 * Turns pointer events and the frame update into a drag's movement and speed in world units.
 * OnBeginDrag stores the starting point, Update takes the step from the stored point to the first
 * touch, and MeasureSpeed divides that step by the frame time. OnEndDrag divides the last step
 * once more.
 */
#include "toolkit/input/custom_input.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

Vec2 CustomInput::GetPointerScreenSpacePosition() {
    return input::FirstTouch().value_or(input::Touch()).position;
}

Vec2 CustomInput::GetPointerWorldPosition() {
    return render::Camera::MainView() * GetPointerScreenSpacePosition();
}

void CustomInput::Update() {
    if (!IsDragging) return;
    const Vec2 position = GetPointerWorldPosition();
    // The exchange stores the new point and yields the old one: from x 2 to x 5 the delta is 3.
    DragTickDeltaPosition = position - std::exchange(_dragLastPointerPosition, position);
    MeasureSpeed();
}

void CustomInput::OnPointerDown(const ui::Pointer& pointer) {
    EventTrigger::OnPointerDown(pointer);
    IsPressed = true;
}

void CustomInput::OnPointerUp(const ui::Pointer& pointer) {
    EventTrigger::OnPointerUp(pointer);
    IsPressed = false;
}

void CustomInput::OnBeginDrag(const ui::Pointer& pointer) {
    EventTrigger::OnBeginDrag(pointer);
    IsDragging = true;
    DragAcceleration = {0, 0};
    _dragLastPointerPosition = render::Camera::MainView() * pointer.position;
}

void CustomInput::OnEndDrag(const ui::Pointer& pointer) {
    EventTrigger::OnEndDrag(pointer);
    IsDragging = false;
    MeasureSpeed();
}

void CustomInput::MeasureSpeed() {
    const float seconds = engine::time::Delta();
    DragAcceleration = seconds > 0 ? DragTickDeltaPosition / seconds : Vec2(0);
}
