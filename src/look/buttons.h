#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "look/palette.h"

/// Buttons and switches. A press moves only a button's child "Face", so the button's own scale is free for
/// animations and its target does not shrink away from the finger. Add any extras to that child.
namespace look {

constexpr float MIN_TOUCH = 130;
constexpr Vec2 BUTTON_SIZE{680, 154};
constexpr Vec2 SWITCH_SIZE{164, 80};
constexpr float ROW_HEIGHT = 132;

struct ButtonLook {
    Tone tone = Tone::Gold;
    /// The caption: a term, or else a text as it stands. It shrinks to fit.
    std::string term, text;
    /// A white sprite such as "icons/play", alone or before the caption.
    std::string icon;
    /// 0 follows the button's height.
    float fontSize = 0;
    /// A disc with only the icon.
    bool round = false;
    /// Turns grey while it is not interactable.
    bool greyWhenLocked = false;
    /// Played on a click. Leave it out where the button's component plays its own.
    std::string sound;
};

/// Gives a bare button with a rectangle its glazed face.
void DressButton(const engine::Ref<ui::Button>& button, const ButtonLook& look);

/// A glazed button; a place of no size gives `BUTTON_SIZE`. A class derived from `ui::Button` moves by itself.
template <std::derived_from<ui::Button> Control = ui::Button>
engine::Ref<Control> AddButton(const engine::Ref<engine::Node>& parent, std::string name, const ButtonLook& look,
                               ui::Place place) {
    auto button = ui::AddRect(parent, std::move(name), place)->AddComponent<Control>();
    DressButton(button, look);
    return button;
}

/// Gives a bare button with a rectangle the face of `AddIconButton`.
void DressIconButton(const engine::Ref<ui::Button>& button, const std::string& icon, Ground ground);

/// An icon on a faint disc, as in the corners of a screen; a place of no size gives the usual one. A sprite from
/// outside "icons/" keeps its own colours.
template <std::derived_from<ui::Button> Control = ui::Button>
engine::Ref<Control> AddIconButton(const engine::Ref<engine::Node>& parent, std::string name, const std::string& icon,
                                   ui::Place place, Ground ground = Ground::Night) {
    auto button = ui::AddRect(parent, std::move(name), place)->AddComponent<Control>();
    DressIconButton(button, icon, ground);
    return button;
}

/// The coral cross on a panel's corner.
engine::Ref<ui::Button> AddCloseButton(const engine::Ref<engine::Node>& parent, ui::Place place);

/// A child "Face" that fills a control and dips while it is pressed: for a control with a look of its own.
engine::Ref<ui::Rect> AddPressedFace(const engine::Ref<ui::Control>& control);

// The parts of a button, a row or a pill. They throw when there is no such part.
engine::Ref<ui::Label> CaptionOf(const engine::Ref<engine::Node>& widget);
engine::Ref<ui::Image> IconOf(const engine::Ref<engine::Node>& widget);

/// Glazes a button of `AddButton` anew.
void SetTone(const engine::Ref<ui::Button>& button, Tone tone);

/// A row on paper: an icon (or none) and a caption on the left, and room for a value on the right.
engine::Ref<ui::Button> AddRowButton(const engine::Ref<engine::Node>& parent, std::string name, const std::string& icon,
                                     const std::string& term, ui::Place place);
/// Such a row with a sliding switch; all of the row takes the tap.
engine::Ref<ui::Toggle> AddSwitchRow(const engine::Ref<engine::Node>& parent, std::string name, const std::string& icon,
                                     const std::string& term, ui::Place place);

/// The name of one of the kit's glazed sprites: `Glazed("bar", Tone::Mint)` is "kit/bar_mint".
std::string Glazed(std::string_view shape, Tone tone);

}  // namespace look
