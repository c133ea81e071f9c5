#include "toolkit/input/tween_button_ui.h"

namespace {

constexpr float PRESSED_SHARE = 0.8f;
constexpr float SCALE_SECONDS = 0.2f;

}  // namespace

void TweenButtonUI::ReleaseAnimationTween() {
    std::exchange(_animationTween, {}).Kill();
}

void TweenButtonUI::Awake() {
    _scale = Scale();
    _btn = GetComponent<ui::Control>();
}

void TweenButtonUI::OnEnable() {
    // A button whose click hid its dialog comes back at its full size, unless somebody has scaled it since.
    if (std::exchange(_scaleLeftBehind, {}) == Scale()) SetScale(_scale);
}

void TweenButtonUI::OnDisable() {
    if (std::exchange(_shrunk, false) || _animationTween.IsActive()) _scaleLeftBehind = Scale();
    ReleaseAnimationTween();
}

void TweenButtonUI::OnPointerDown(const ui::Pointer&) {
    ScaleTo(PRESSED_SHARE);
}

void TweenButtonUI::ScaleTo(float share) {
    if (!IsRunning() || !_btn->IsInteractable()) return;
    ReleaseAnimationTween();
    _shrunk = share < 1;
    _animationTween = tween::Scale(this, _scale * share, SCALE_SECONDS);
}
