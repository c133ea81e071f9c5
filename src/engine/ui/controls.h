#pragma once

#include <string>

#include "engine/base/clock.h"
#include "engine/ui/pointer.h"

namespace ui {

class Label;

/// Marks a layer that comes up over the rest, such as a dialog or an ad. Its controls take no press that began before
/// they were shown or made interactable, or within `Control::SETTLE_SECONDS` of it: a tap meant for what was there
/// a moment before.
class Popup : public engine::Component {
public:
    /// Adds the mark unless the object has it already.
    static void Mark(const engine::Ref<engine::Node>& layer);
};

/// The base of what the player operates. It has no look of its own.
class Control : public PointerHandler {
public:
    /// How long a control in a popup stays deaf after it was shown or made interactable.
    static constexpr double SETTLE_SECONDS = 0.35;

    /// The control's own switch. Off, it still blocks touches and gets down and up, but does not act.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Running, interactable, in no locked canvas group, and settled if it is in a popup.
    bool CanAct() const { return CanActOnPress(engine::time::SinceStartup()); }
    /// The same, for a press that began at this `engine::time::SinceStartup`.
    bool CanActOnPress(double pressTime) const;

    void OnEnable() override;

    engine::Signal<bool> interactableChanged;

private:
    bool _interactable = true;
    /// When it was last shown or made interactable.
    double _readySince = 0;
};

class Button : public Control {
public:
    engine::Signal<> clicked;

    void OnPointerClick(const Pointer&) override;
};

class Toggle : public Control {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    /// Raises `shown` but not `changed`.
    void SetOnWithoutNotify(bool on);

    engine::Signal<bool> changed;
    /// Every change, for the toggle's look.
    engine::Signal<bool> shown;

    void OnPointerClick(const Pointer&) override;

private:
    bool _on;
};

/// A value from left to right. It moves the anchors of a fill and a handle, both optional, within their parents.
class Slider : public Control {
public:
    struct Refs {
        engine::Ref<Rect> fill, handle;
    };

    explicit Slider(Refs refs, float min = 0, float max = 1) : _refs(refs), _min(min), _max(max), _value(min) {}

    float Value() const { return _value; }
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    engine::Signal<float> changed;

    void Layout() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    Refs _refs;
    float _min, _max, _value;
};

/// One line of typed text, shown in a label. A tap gives it the keyboard.
class InputField : public Control {
public:
    struct Refs {
        engine::Ref<Label> label;
        engine::Ref<engine::Node> placeholder;  // optional: shown while there is no text
    };

    explicit InputField(Refs refs) : _refs(refs) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();
    void Blur();

    engine::Signal<const std::string&> changed, submitted;

    void Awake() override { Show(); }
    void Update() override;
    void OnDisable() override { Blur(); }
    void OnPointerClick(const Pointer&) override;

private:
    void Show();

    Refs _refs;
    std::string _text;
};

}  // namespace ui
