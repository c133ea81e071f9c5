#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

/// Shrinks the button or toggle on its object while that is held.
class TweenButtonUI : public ui::PointerHandler {
public:
    /// Stops the scale where it stands.
    void ReleaseAnimationTween();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const ui::Pointer&) override;
    void OnPointerUp(const ui::Pointer&) override { ScaleTo(1); }
    void OnPointerExit(const ui::Pointer&) override { ScaleTo(1); }

private:
    void ScaleTo(float share);

    tween::Handle _animationTween;
    Vec2 _scale{1};
    engine::Ref<ui::Control> _btn;
    bool _shrunk = false;
    /// Where being disabled cut a press short.
    std::optional<Vec2> _scaleLeftBehind;
};
