#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "look/palette.h"

/// What things stand on: dialog panels, cards, pills, badges and bars.
namespace look {

/// How dark it usually is behind a dialog.
constexpr float DIM = 0.78f;

/// Darkens all of its parent, and keeps touches from what lies behind. The parent becomes a popup: its controls take
/// no press begun before they showed.
engine::Ref<ui::Image> AddDim(const engine::Ref<engine::Node>& parent, float alpha = DIM);

/// The soft shadow of its parent's rectangle. Add it before what casts it.
engine::Ref<ui::Image> AddShadow(const engine::Ref<engine::Node>& parent, Ground ground = Ground::Night);

struct PanelLook {
    Vec2 size{860, 900};
    /// The term on the ribbon; with none, set the text of `Panel::title`.
    std::string title;
    bool ribbon = true;
    bool closable = true;
};

struct Panel {
    /// The paper, in the middle of the parent. The ribbon covers its top 100 pixels and the lip its bottom 20.
    engine::Ref<ui::Rect> frame;
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Button> close;
};

/// The paper of a dialog, with its ribbon and its close button.
Panel AddPanel(const engine::Ref<engine::Node>& parent, const PanelLook& look);

/// A title ribbon, 160 high. Gives its label, whose parent is the ribbon.
engine::Ref<ui::Label> AddRibbon(const engine::Ref<engine::Node>& parent, const std::string& term, ui::Place place);

/// A card of the night with a light rim and a shadow.
engine::Ref<ui::Rect> AddCard(const engine::Ref<engine::Node>& parent, std::string name, ui::Place place);

/// A flat rounded area, sunk into a card or into paper.
engine::Ref<ui::Image> AddWell(const engine::Ref<engine::Node>& parent, std::string name, ui::Place place,
                               Ground ground = Ground::Night);

struct PillLook {
    Color fill = NIGHT;
    Color ink = LAMPLIGHT;
    /// A white sprite before the text, or none.
    std::string icon;
};

/// A short text on a capsule, such as the time left. Gives its label, whose parent is the capsule.
engine::Ref<ui::Label> AddPill(const engine::Ref<engine::Node>& parent, std::string name, const PillLook& look,
                               ui::Place place);

/// A coral count for a button's corner. Gives its label, whose parent is the badge.
engine::Ref<ui::Label> AddCountBadge(const engine::Ref<engine::Node>& parent, ui::Place place);

/// A bar that shows its slider's value, from 0 to 1 until `SetRange`. Touches pass through it.
engine::Ref<ui::Slider> AddProgressBar(const engine::Ref<engine::Node>& parent, std::string name, ui::Place place,
                                       Tone tone = Tone::Mint, Ground ground = Ground::Night);

/// A ring of dots that turns while it is active.
engine::Ref<ui::Image> AddSpinner(const engine::Ref<engine::Node>& parent, ui::Place place, Color color = WHITE);

/// Keeps an icon and the caption after it in the middle of their parent, whatever the caption's length.
void CenterTogether(const engine::Ref<ui::Image>& icon, const engine::Ref<ui::Label>& caption, float margin);

}  // namespace look
