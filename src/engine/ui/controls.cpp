/*
 * Turns presses, drags and typed text into the values and signals of buttons, toggles, sliders and
 * text fields. Clicks pass through one gate, `CanActOnPress`, which looks up the hierarchy for
 * locked groups and popups before a control acts. Setters raise their signals only on a real
 * change, so listeners may set a value back without looping. The text field with the keyboard is
 * held in one variable shared by the fields, so focusing one takes it from another.
 */
#include "engine/ui/controls.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace ui {
namespace {

engine::Ref<InputField> focusedField;

// Text is UTF-8: continuation bytes (10xxxxxx) go first, then the lead byte. For C3 A9, A9 is
// popped by the loop and C3 after it. Empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Popup::Mark(const engine::Ref<engine::Node>& layer) {
    if (!layer->GetComponent<Popup>()) layer->AddComponent<Popup>();
}

void Control::SetInteractable(bool interactable) {
    // Setting the same value again returns here, so it does not restart the settling time.
    if (std::exchange(_interactable, interactable) == interactable) return;
    if (interactable) _readySince = engine::time::SinceStartup();
    interactableChanged(interactable);
}

bool Control::CanActOnPress(double pressTime) const {
    bool inPopup = false;
    // The walk starts at the control's own object, so a group or popup mark there counts too. One
    // locked group anywhere above is enough to refuse.
    for (auto object = GetObject(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
        inPopup = inPopup || object->GetComponent<Popup>();
    }
    // For a popup control shown at 10.0, a press at 10.2 is refused and one at 10.4 is taken.
    // Outside popups the press time does not matter.
    const bool settled = !inPopup || pressTime >= _readySince + SETTLE_SECONDS;
    return IsRunning() && _interactable && settled;
}

void Control::OnEnable() {
    _readySince = engine::time::SinceStartup();
}

void Button::OnPointerClick(const Pointer& pointer) {
    if (CanActOnPress(pointer.pressTime)) clicked();
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    // The look is updated through `shown` before `changed` tells the rest.
    SetOnWithoutNotify(on);
    changed(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    if (std::exchange(_on, on) != on) shown(on);
}

void Toggle::OnPointerClick(const Pointer& pointer) {
    if (CanActOnPress(pointer.pressTime)) SetOn(!_on);
}

void Slider::SetValue(float value) {
    value = std::max(_min, std::min(value, _max));
    if (std::exchange(_value, value) != value) changed(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Clamps the old value into the new range: 0.8 in a range cut to 0..0.5 becomes 0.5 and raises
    // `changed`.
    SetValue(_value);
}

void Slider::Layout() {
    const float share = engine::InverseLerp(_min, _max, _value);
    if (_refs.fill) _refs.fill->SetAnchors(BOTTOM_LEFT, {share, 1});
    if (_refs.handle)
        _refs.handle->SetAnchors({share, _refs.handle->AnchorMin().y}, {share, _refs.handle->AnchorMax().y});
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!CanAct()) return;
    const auto rect = RectOf(this);
    const engine::Box track = rect->LocalBounds();
    // On a track from -100 to 100, a touch at 50 is a share of 0.75, which a range of 0..10 turns
    // into 7.5.
    SetValue(engine::Mix(_min, _max,
                         engine::InverseLerp(track.min.x, track.max.x, rect->ScreenToLocal(pointer.position).x)));
}

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Show();
    changed(_text);
}

bool InputField::IsFocused() const {
    return focusedField == this;
}

void InputField::Focus() {
    if (const auto previous = std::exchange(focusedField, this)) previous->Show();
    Show();
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // Cleared before `Show`, which asks `IsFocused` whether to draw the cursor.
    focusedField = nullptr;
    Show();
}

void InputField::Update() {
    if (!IsFocused()) return;
    // Edits a copy, so typing and erasing in one frame raise `changed` at most once, and before
    // `submitted`.
    std::string text = _text + input::TypedText();
    if (input::WasPressed(input::Key::Backspace)) EraseLastCharacter(text);
    SetText(text);
    if (input::WasPressed(input::Key::Enter)) submitted(text);
}

void InputField::OnPointerClick(const Pointer& pointer) {
    if (CanActOnPress(pointer.pressTime)) Focus();
}

void InputField::Show() {
    // The cursor goes only into the label, never into `_text`. The label is required, unlike the
    // placeholder.
    _refs.label->SetText(IsFocused() ? _text + "|" : _text);
    if (_refs.placeholder) _refs.placeholder->SetActive(_text.empty() && !IsFocused());
}

}  // namespace ui
