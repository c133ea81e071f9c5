#pragma once

// Buttons that do more than click.

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

/// Fires once when pressed, and again and again while held.
class PushButton : public ui::PointerHandler {
public:
    engine::Signal<> OnPush, OnPushAndHold;
    float PushAndHoldDelay = 0.1f;
    bool RepeatPushAndHold = true;
    float PushAndHoldRepeatInterval = 0.1f;

    void OnPointerDown(const ui::Pointer&) override;
    void OnPointerUp(const ui::Pointer&) override { StopAllRoutines(); }

private:
    engine::Routine Hold();
};

/// Locks a button for a moment after each click.
class ButtonSpamPrevention : public engine::Component {
public:
    explicit ButtonSpamPrevention(engine::Ref<ui::Button> button = {}, float disableDuration = 1)
        : myButton(std::move(button)), disableDuration(disableDuration) {}

    engine::Ref<ui::Button> myButton;
    float disableDuration;

    /// Starts to watch `myButton` now, ahead of `Start`.
    void SetupBtn();

    void Start() override { SetupBtn(); }

private:
    void Lock();
};

/// A button that shrinks while pressed, and gives a light haptic pulse when let go.
class MoveWithButton : public ui::Button {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// What `MoveItemWithButton` shifts, which way and how far.
    std::vector<engine::Ref<ui::Rect>> moveWithTextList;
    Direction moveDirection = Direction::Up;
    int pixelAmount = 0;
    /// The scale at rest: the one it starts with, unless set later.
    float originScale = 1;
    float offsetScale = 0.1f;

    static Vec2 GetAimPosition(Direction direction, int pixels);

    void SetOriginScale(float scale) { originScale = scale; }
    void ScaleButton(float scale);
    void MoveItemWithButton() { ShiftItems(pixelAmount); }
    void ResetPosition() { ShiftItems(-pixelAmount); }

    void Start() override;
    void OnPointerDown(const ui::Pointer&) override;
    void OnPointerUp(const ui::Pointer&) override;

private:
    void ShiftItems(int pixels);

    bool _hasPressed = false;
};
