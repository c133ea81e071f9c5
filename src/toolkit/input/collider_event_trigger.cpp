/*
 * Tracks a press so that drag and release are signalled only after a touch that began on this
 * collider.
 */
#include "toolkit/input/collider_event_trigger.h"

void ColliderEventTrigger::ReleaseEvents() {
    OnColliderEnter_2D.Clear();
    OnColliderExit_2D.Clear();
    for (engine::Signal<>* signal :
         {&OnPointerExit, &OnPointerEnter, &OnPointerPress, &OnPointerRelease, &OnPointerDrag, &OnPointerOver}) {
        signal->Clear();
    }
}

void ColliderEventTrigger::SetInteractable(bool enabled) {
    if (const auto collider = GetComponent<input::Collider>()) collider->SetEnabled(enabled);
}

void ColliderEventTrigger::OnTouchDown() {
    // The flag changes before the signal fires, so subscribers run with the new state, and a
    // repeated down signals nothing.
    if (!std::exchange(_isPressed, true)) OnPointerPress();
}

void ColliderEventTrigger::OnTouchDrag() {
    if (_isPressed) OnPointerDrag();
}

void ColliderEventTrigger::OnTouchUp() {
    if (std::exchange(_isPressed, false)) OnPointerRelease();
}
