#pragma once

#include "engine/input/collider.h"

/// Turns what happens to the collider on its object into signals.
class ColliderEventTrigger : public input::ColliderHandler {
public:
    /// Only on an object that also has an `input::Trigger`.
    engine::Signal<const engine::Ref<input::Collider>&> OnColliderEnter_2D, OnColliderExit_2D;
    engine::Signal<> OnPointerExit, OnPointerEnter, OnPointerPress, OnPointerRelease;
    /// In every frame of a press that began here.
    engine::Signal<> OnPointerDrag;
    /// In every frame in which the pointer lies on the collider.
    engine::Signal<> OnPointerOver;

    /// Drops every subscriber.
    void ReleaseEvents();
    /// Switches the object's collider, if it has one.
    void SetInteractable(bool enabled);
    void InvokeOnPress() { OnPointerPress(); }

    void OnTouchEnter() override { OnPointerEnter(); }
    void OnTouchOver() override { OnPointerOver(); }
    void OnTouchExit() override { OnPointerExit(); }
    void OnTouchDown() override;
    void OnTouchDrag() override;
    void OnTouchUp() override;
    void OnTriggerEnter(const engine::Ref<input::Collider>& other) override { OnColliderEnter_2D(other); }
    void OnTriggerExit(const engine::Ref<input::Collider>& other) override { OnColliderExit_2D(other); }

private:
    bool _isPressed = false;
};
