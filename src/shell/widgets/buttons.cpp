/*
 * Gives buttons their extra behaviour: firing while held, locking after a click, and shrinking
 * under the finger.
 */
#include "shell/widgets/buttons.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"

void PushButton::OnPointerDown(const ui::Pointer&) {
    OnPush();
    // With the default timings OnPushAndHold fires about 0.1, 0.2 and 0.3 seconds after the press,
    // until OnPointerUp stops the routine.
    StartRoutine(Hold());
}

engine::Routine PushButton::Hold() {
    co_await engine::Seconds(PushAndHoldDelay);
    OnPushAndHold();
    // Checked before each wait, so clearing the flag during a wait still lets one more call
    // through.
    while (RepeatPushAndHold) {
        co_await engine::Seconds(PushAndHoldRepeatInterval);
        OnPushAndHold();
    }
}

void ButtonSpamPrevention::SetupBtn() {
    if (!myButton) return;
    // SetupBtn may run by hand and again from Start; dropping the old connection first keeps it to
    // one Lock per click.
    myButton->clicked.Disconnect(this);
    myButton->clicked.Connect(this, &ButtonSpamPrevention::Lock);
}

void ButtonSpamPrevention::Lock() {
    myButton->SetInteractable(false);
    // Unlike a routine, this also runs out when the click has hidden the button.
    tween::DelayedCall(myButton, disableDuration, [button = myButton] { button->SetInteractable(true); }).InGameTime();
}

void MoveWithButton::Start() {
    originScale = Scale().x;
}

void MoveWithButton::OnPointerDown(const ui::Pointer&) {
    if (!CanAct()) return;
    _hasPressed = true;
    ScaleButton(originScale - offsetScale);
}

void MoveWithButton::OnPointerUp(const ui::Pointer&) {
    tween::DelayedCall(this, 0, [this] {
        // The exchange clears the flag as it reads it, so the scale is restored once per accepted
        // press.
        if (std::exchange(_hasPressed, false)) ScaleButton(originScale);
    });
    VibrateController::Haptic(platform::Haptic::LightImpact);
}

void MoveWithButton::ScaleButton(float scale) {
    tween::Scale(this, scale, 0.04f);
}

Vec2 MoveWithButton::GetAimPosition(Direction direction, int pixels) {
    switch (direction) {
        case Direction::Up: return {0, pixels};
        case Direction::Down: return {0, -pixels};
        case Direction::Left: return {-pixels, 0};
        case Direction::Right: return {pixels, 0};
    }
    return {0, 0};
}

void MoveWithButton::ShiftItems(int pixels) {
    const Vec2 shift = GetAimPosition(moveDirection, pixels);
    // The shift is relative, so ResetPosition undoes one MoveItemWithButton, provided direction
    // and amount are unchanged.
    for (const auto& item : moveWithTextList) item->SetAnchoredPosition(item->AnchoredPosition() + shift);
}
