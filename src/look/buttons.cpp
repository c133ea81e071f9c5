/*
 * Dresses plain engine controls as the game's buttons, rows and switches. Most builders settle a
 * size, hang the visible parts under a child named "Face", and add small components that react:
 * PressDip to the finger, GlazedFace to changes of tone or lock, SwitchFace to its toggle. Parts
 * are found again by name, so CaptionOf and IconOf rely on the names "Caption" and "Icon" given
 * here. The close button has no face, and its image is the control itself.
 */
#include "look/buttons.h"

#include <typeinfo>

#include "engine/engine.h"
#include "look/panels.h"
#include "look/text_styles.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/input/tween_button_ui.h"

namespace look {
namespace {

using engine::Ref;

// What a tone means for a button: a sprite suffix, a colour for the icon and caption, and perhaps
// an outline.
struct Glaze {
    const char* name;
    Color ink;
    /// Round white captions, which alone would be too faint on the lighter glazes.
    std::optional<Color> rim;
};

// The rows have to stay in the order of `Tone`, whose value is the index. A tone past the end
// makes `at` throw instead of reading beyond the table.
Glaze GlazeOf(Tone tone) {
    static constexpr std::array<Glaze, 6> GLAZES{{
        {"gold", COCOA, {}},
        {"mint", WHITE, Color::Hex(0x0f735e)},
        {"sky", WHITE, Color::Hex(0x2161a0)},
        {"coral", WHITE, Color::Hex(0x9c2f26)},
        {"night", WHITE, {}},
        {"grey", Color::Hex(0x433f5e), {}},
    }};
    return GLAZES.at(static_cast<size_t>(tone));
}

/// Dips a control's face under the finger.
class PressDip : public ui::PointerHandler {
public:
    PressDip(Ref<ui::Control> control, Ref<ui::Rect> face) : _control(control), _face(face) {}

    // The face loses 28 of its width, so that wide and narrow controls dip by a like amount, but
    // never goes below 0.88. A button 680 wide shrinks to about 0.96; one 120 wide would reach
    // 0.77 and stops at 0.88. The floor of 1 on the width avoids a division by zero.
    void OnPointerDown(const ui::Pointer&) override {
        constexpr float DEPTH = 28, DEEPEST = 0.88f;
        if (!_control->CanAct()) return;
        const float width = std::max(_face->Size().x, 1.0f);
        MoveTo(std::max(1 - DEPTH / width, DEEPEST), 0.06f, Ease::OutQuad);
    }
    // Unlike the press, the release does not ask CanAct, so a control that is locked under the
    // finger still returns to full size.
    void OnPointerUp(const ui::Pointer&) override { MoveTo(1, 0.2f, Ease::OutBack); }
    void OnPointerExit(const ui::Pointer& pointer) override { OnPointerUp(pointer); }

private:
    // Kills the running tween first, or a quick tap would leave two of them pulling at the scale.
    // A face already at the target starts none, as when a pointer leaves without having pressed.
    void MoveTo(float scale, float seconds, Ease ease) {
        _dip.Kill();
        if (_face->Scale().x != scale) _dip = tween::Scale(_face, scale, seconds).Ease(ease);
    }

    Ref<ui::Control> _control;
    Ref<ui::Rect> _face;
    tween::Handle _dip;
};

/// Keeps the colours of a glazed button's parts in step.
class GlazedFace : public engine::Component {
public:
    struct Refs {
        Ref<ui::Button> button;
        Ref<ui::Image> glaze, icon;
        Ref<ui::Label> caption;
    };

    GlazedFace(Refs refs, const ButtonLook& look)
        : _refs(refs),
          _shape(look.round ? "round" : "button"),
          _tone(look.tone),
          _greyWhenLocked(look.greyWhenLocked) {}

    // While the button is locked and grey, the new tone is only remembered, and shows once it is
    // interactable again.
    void SetTone(Tone tone) {
        _tone = tone;
        Paint();
    }

protected:
    // Listens for locking only if the look asks for grey; other buttons keep their tone when
    // locked.
    void OnAttach() override {
        if (_greyWhenLocked) _refs.button->interactableChanged.Connect(this, [this](bool) { Paint(); });
        Paint();
    }

private:
    // Works everything out anew from the tone and the lock, so it can run at any time and in any
    // order of changes.
    void Paint() {
        constexpr float RIM_SHARE = 0.06f;
        const Tone tone = _greyWhenLocked && !_refs.button->IsInteractable() ? Tone::Grey : _tone;
        const Glaze glaze = GlazeOf(tone);
        _refs.glaze->SetSprite(Glazed(_shape, tone));
        // Asks for the current sprite's name at each paint, so an icon swapped later is tinted or
        // left alone by its own kind.
        if (_refs.icon && _refs.icon->GetSprite().Name().starts_with("icons/")) _refs.icon->SetColor(glaze.ink);
        if (!_refs.caption) return;

        // Starts from the caption's present style, which keeps its size. The rim is 0.06 of that
        // size, 3.6 for a caption of 60; a glaze without a rim gets a width of 0, where the white
        // does not matter.
        const ui::TextStyle style = _refs.caption->Style().Colored(glaze.ink);
        _refs.caption->SetStyle(style.Outlined(glaze.rim ? style.size * RIM_SHARE : 0, glaze.rim.value_or(WHITE)));
    }

    Refs _refs;
    const char* _shape;
    Tone _tone;
    bool _greyWhenLocked;
};

/// Slides a switch's knob after its toggle.
class SwitchFace : public engine::Component {
public:
    struct Refs {
        Ref<ui::Toggle> toggle;
        Ref<ui::Image> lit;
        Ref<ui::Rect> knob;
    };

    explicit SwitchFace(Refs refs) : _refs(refs) {}

    void Awake() override { _refs.toggle->shown.Connect(this, &SwitchFace::Slide); }
    // Takes the toggle's state at once, without a slide, when the row appears.
    void OnEnable() override { Show(_refs.toggle->IsOn()); }

private:
    // Starts from the lit image's present alpha, which doubles as the knob's position, so a second
    // tap in mid-slide turns back from there without a jump.
    void Slide(bool on) {
        _slide.Kill();
        _slide = tween::Value(this, _refs.lit->Alpha(), on, 0.15f, [this](float share) { Show(share); });
    }

    // `share` runs from 0 for off to 1 for on. The knob's reach is (164 - 80) / 2 = 42, so it goes
    // from -42 through 0 to 42.
    void Show(float share) {
        constexpr float REACH = (SWITCH_SIZE.x - SWITCH_SIZE.y) / 2;
        _refs.lit->SetAlpha(share);
        _refs.knob->SetAnchoredX(engine::Mix(-REACH, REACH, share));
    }

    Refs _refs;
    tween::Handle _slide;
};

/// Gives a button's rectangle a size if it has none, and a target that a finger can hit.
Vec2 SettleSize(const Ref<ui::Button>& button, Vec2 usual) {
    const auto rect = ui::RectOf(button);
    // A stretched rectangle can also have a size delta of 0, though its parent gives it a size.
    // Only where the anchors meet does 0 mean that no size was given.
    if (rect->AnchorMin() == rect->AnchorMax() && rect->SizeDelta() == Vec2(0)) rect->SetSizeDelta(usual);
    button->SetMinTouchSize(Vec2(MIN_TOUCH));
    return rect->Size();
}

// Compares the exact dynamic type, so a class derived from ui::Button gets a plain face. It moves
// by itself, and a PressDip would add a second movement.
Ref<ui::Rect> AddFace(const Ref<ui::Button>& button) {
    const ui::Button& control = *button;
    return typeid(control) == typeid(ui::Button) ? AddPressedFace(button) : ui::AddRect(button, "Face");
}

// Only sprites under "icons/" take the ink; others stay white, which leaves their own colours.
Ref<ui::Image> AddIcon(const Ref<engine::Node>& parent, const std::string& sprite, ui::Place place, Color ink) {
    auto icon = ui::AddImage(parent, "Icon", sprite, place, sprite.starts_with("icons/") ? ink : WHITE);
    icon->SetPreserveAspect(true);
    return icon;
}

// The icon spans 40 to 104 from the left, so the caption starts at 132, or at 44 without an icon.
// With an empty term the caption stays blank for the caller to fill.
void FillRow(const Ref<ui::Rect>& face, const std::string& icon, const std::string& term) {
    constexpr float VALUE_ROOM = 220;
    face->AddComponent<ui::Image>("kit/rounded_32", SAND);
    if (!icon.empty()) AddIcon(face, icon, ui::At(ui::LEFT, {72, 0}, {64, 64}), INK);
    const auto caption = ui::AddLabel(face, "Caption", "", text::INK_LABEL.Aligned(ui::LEFT),
                                      ui::Stretch({.left = icon.empty() ? 44.0f : 132.0f, .right = VALUE_ROOM}));
    if (!term.empty()) caption->SetTerm(term);
}

// Searches inactive children too, so a hidden part is still found. Returns the first match.
template <class Part>
Ref<Part> PartOf(const Ref<engine::Node>& widget, std::string_view name) {
    for (const auto& part : widget->GetComponentsInChildren<Part>(engine::Search::IncludeInactive)) {
        if (part->Name() == name) return part;
    }
    throw engine::Error(fmt::format("{} has no {}", widget->Path(), name));
}

}  // namespace

std::string Glazed(std::string_view shape, Tone tone) {
    return fmt::format("kit/{}_{}", shape, GlazeOf(tone).name);
}

Ref<ui::Rect> AddPressedFace(const Ref<ui::Control>& control) {
    auto face = ui::AddRect(control, "Face");
    control->AddComponent<PressDip>(control, face);
    return face;
}

// The parts go in from back to front: shadow, glaze, then icon and caption. GlazedFace comes last
// because it takes a copy of `parts`, which has to be complete. A round button gets no shadow or
// caption, so its text and term are not used.
void DressButton(const Ref<ui::Button>& button, const ButtonLook& look) {
    constexpr float LIP_SHARE = 0.09f, MARGIN = 36;
    const float height = SettleSize(button, look.round ? Vec2(180, 190) : BUTTON_SIZE).y;
    // The glaze's lower edge, about 14 of a height of 154. `top` leaves it out, so that the icon
    // and caption are centred on the surface above it.
    const float lip = height * (look.round ? LIP_SHARE * 0.6f : LIP_SHARE);
    const auto face = AddFace(button);
    if (!look.round) AddShadow(face)->SetAlpha(0.28f);

    GlazedFace::Refs parts{.button = button};
    parts.glaze = ui::AddImage(face, "Glaze", Glazed("button", look.tone), ui::Stretch());
    parts.glaze->SetSliceScale(std::clamp(height / BUTTON_SIZE.y, 0.5f, 1.3f));
    const auto top = ui::AddRect(face, "Top", ui::Stretch({.bottom = lip}));
    if (!look.icon.empty()) {
        // White is only a start: GlazedFace tints the icon with the ink of the tone.
        parts.icon =
            AddIcon(top, look.icon, ui::At(ui::CENTER, {0, 0}, Vec2(height * (look.round ? 0.52f : 0.46f))), WHITE);
    }
    if (!look.round) {
        const ui::TextStyle style = text::HEADING.Sized(look.fontSize > 0 ? look.fontSize : std::round(height * 0.39f));
        parts.caption = ui::AddLabel(top, "Caption", look.text, style, ui::Stretch({.left = MARGIN, .right = MARGIN}));
        if (!look.term.empty()) parts.caption->SetTerm(look.term);
        if (parts.icon) CenterTogether(parts.icon, parts.caption, MARGIN);
    }
    button->AddComponent<GlazedFace>(parts, look);
    if (!look.sound.empty()) {
        // Captures a copy of the sound's name, since `look` may be gone by the time of a click.
        button->clicked.Connect(button, [sound = look.sound] { SoundManager::Play(sound); });
    }
}

// The usual 120 is less than MIN_TOUCH, so the touch target is larger than the disc. The icon
// takes 0.6 of the size, here 72.
void DressIconButton(const Ref<ui::Button>& button, const std::string& icon, Ground ground) {
    const Vec2 size = SettleSize(button, {120, 120});
    const Color ink = ground == Ground::Night ? WHITE : INK;
    const auto face = AddFace(button);
    face->AddComponent<ui::Image>("kit/circle", ink.WithAlpha(ground == Ground::Night ? 0.14f : 0.09f));
    AddIcon(face, icon, ui::At(ui::CENTER, {0, 0}, size * 0.6f), ink);
}

Ref<ui::Button> AddCloseButton(const Ref<engine::Node>& parent, ui::Place place) {
    auto button = ui::AddImage(parent, "Close", "kit/close", place)->AddComponent<ui::Button>();
    button->SetMinTouchSize(Vec2(170));  // still a full target while it shrinks under the finger
    button->AddComponent<TweenButtonUI>();
    return button;
}

Ref<ui::Label> CaptionOf(const Ref<engine::Node>& widget) {
    return PartOf<ui::Label>(widget, "Caption");
}

Ref<ui::Image> IconOf(const Ref<engine::Node>& widget) {
    return PartOf<ui::Image>(widget, "Icon");
}

// Only for buttons that went through DressButton, which adds the GlazedFace; rows and icon buttons
// have none.
void SetTone(const Ref<ui::Button>& button, Tone tone) {
    button->RequireComponent<GlazedFace>()->SetTone(tone);
}

Ref<ui::Button> AddRowButton(const Ref<engine::Node>& parent, std::string name, const std::string& icon,
                             const std::string& term, ui::Place place) {
    auto button = ui::AddRect(parent, std::move(name), place)->AddComponent<ui::Button>();
    FillRow(AddPressedFace(button), icon, term);
    return button;
}

Ref<ui::Toggle> AddSwitchRow(const Ref<engine::Node>& parent, std::string name, const std::string& icon,
                             const std::string& term, ui::Place place) {
    auto toggle = ui::AddRect(parent, std::move(name), place)->AddComponent<ui::Toggle>();
    const auto face = AddPressedFace(toggle);
    FillRow(face, icon, term);
    // The switch is 164 wide with its middle 118 from the right edge, so it spans 36 to 200 and
    // stays within the 220 that FillRow keeps free.
    const auto track = ui::AddImage(face, "Switch", "kit/switch_off", ui::At(ui::RIGHT, {-118, 0}));
    // The braces evaluate in order, so the knob is made after the lit image and lies over it.
    toggle->AddComponent<SwitchFace>(SwitchFace::Refs{
        .toggle = toggle,
        .lit = ui::AddImage(track, "Lit", "kit/switch_on"),
        .knob = ui::AddImage(track, "Knob", "kit/knob", ui::At(ui::CENTER, {0, -2}))->GetRect(),
    });
    return toggle;
}

}  // namespace look
