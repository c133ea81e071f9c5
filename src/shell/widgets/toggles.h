#pragma once

// Two kinds of sliding switch.

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

/// Shows a state by the width of a bar, whose end carries the knob.
class ToogleCustom : public engine::Component {
public:
    ToogleCustom(engine::Ref<ui::Rect> toggleImg, float offPosition, float onPosition)
        : _toggleImg(std::move(toggleImg)), _offPosition(offPosition), _onPosition(onPosition) {}

    void SetupSlider(bool isOn);

private:
    engine::Ref<ui::Rect> _toggleImg;
    float _offPosition, _onPosition;
    tween::Handle _slide;
};

/// Flips when the button on its object is clicked, and takes no click while the knob moves.
class ToggleSlide : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::Node> onState, offState;
        /// The knob, which may have children named "on" and "off".
        engine::Ref<engine::Node> handle;
        /// Siblings of the knob that mark its two places.
        engine::Ref<engine::Node> onPos, offPos;
    };

    explicit ToggleSlide(Refs refs) : _refs(std::move(refs)) {}

    /// Hears the new state when the knob has arrived.
    std::function<void(bool)> HandleAction;

    bool IsSet() const { return _isSet; }
    /// At once, and without `HandleAction`.
    void SetIsSet(bool isSet);

    void Start() override;

private:
    void Flip();
    Vec2 KnobPlace(bool isSet) const;

    Refs _refs;
    tween::Handle _slide;
    bool _isSet = false;
};
