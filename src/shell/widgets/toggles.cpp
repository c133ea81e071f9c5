/*
 * Slides two kinds of switch with short tweens. A click runs `Flip`, which shuts the button, turns
 * the state over and moves the knob; when the knob arrives, `SetIsSet` settles the pictures and
 * opens the button, and `HandleAction` hears the state last.
 */
#include "shell/widgets/toggles.h"

void ToogleCustom::SetupSlider(bool isOn) {
    constexpr float HEIGHT = 28.78f;
    // Otherwise an earlier slide could go on driving the same size.
    _slide.Kill();
    _slide = tween::SizeDelta(_toggleImg, {isOn ? _onPosition : _offPosition, HEIGHT}, 0.25f);
}

void ToggleSlide::Start() {
    RequireComponent<ui::Button>()->clicked.Connect(this, &ToggleSlide::Flip);
}

void ToggleSlide::SetIsSet(bool isSet) {
    _slide.Kill();
    _isSet = isSet;
    _refs.handle->SetLocalPosition(KnobPlace(isSet));
    RequireComponent<ui::Button>()->SetInteractable(true);
    _refs.onState->SetActive(isSet);
    _refs.offState->SetActive(!isSet);
}

void ToggleSlide::Flip() {
    RequireComponent<ui::Button>()->SetInteractable(false);
    // Starts from the old state's marker, so the knob covers the whole way.
    _refs.handle->SetLocalPosition(KnobPlace(_isSet));
    _isSet = !_isSet;
    if (const auto on = _refs.handle->FindChild("on")) on->SetActive(_isSet);
    if (const auto off = _refs.handle->FindChild("off")) off->SetActive(!_isSet);

    _slide = tween::LocalMove(_refs.handle, KnobPlace(_isSet), 0.1f).OnComplete(this, [this] {
        SetIsSet(_isSet);
        engine::Invoke(HandleAction, _isSet);
    });
}

Vec2 ToggleSlide::KnobPlace(bool isSet) const {
    return (isSet ? _refs.onPos : _refs.offPos)->LocalPosition();
}
