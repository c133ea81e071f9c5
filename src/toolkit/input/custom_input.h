#pragma once

#include "engine/ui/pointer.h"

/// A touch surface whose press, drag and flick others read each frame, in world units.
class CustomInput : public ui::EventTrigger {
public:
    bool IsPressed = false;
    bool IsDragging = false;
    /// The drag's speed, which stays at its last value after the drag.
    Vec2 DragAcceleration{0};
    /// How far the drag's last frame moved.
    Vec2 DragTickDeltaPosition{0};

    /// The first touch, or the screen's origin when there is none.
    static Vec2 GetPointerScreenSpacePosition();
    static Vec2 GetPointerWorldPosition();

    void Update() override;
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void OnBeginDrag(const ui::Pointer& pointer) override;
    void OnEndDrag(const ui::Pointer& pointer) override;

private:
    void MeasureSpeed();

    Vec2 _dragLastPointerPosition{0};
};
