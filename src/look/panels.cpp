/*
 * Builds the surfaces that dialogs and controls stand on. The builders add sprites or bare
 * rectangles to a parent, with further layers as children, and return the part that the caller
 * goes on to change, such as a label or a slider. Layers are added back to front, so a shadow
 * comes before the paper or card above it. Pills and bars read their height once, while being
 * built, to scale their sprites. Two private components work on afterwards: one turns the spinner,
 * the other re-centres an icon with its caption.
 */
#include "look/panels.h"

#include "engine/engine.h"
#include "look/buttons.h"
#include "look/text_styles.h"

namespace look {
namespace {

using engine::Ref;

/// Turns its object while it is active.
class Spin : public engine::Component {
public:
    // Starts from 0 each time, because the object may have been disabled at any angle. A whole
    // turn ends where it began and the easing is linear, so the endless loops join without a jump
    // or a pause.
    void OnEnable() override {
        SetLocalRotation(0);
        _turn = tween::LocalRotate(this, -360, 1.1f, tween::Turn::Full).Ease(Ease::Linear).Loops(tween::FOREVER);
    }
    // The tween has no end of its own. Left running, it would compete with the one that the next
    // OnEnable starts.
    void OnDisable() override { _turn.Kill(); }

private:
    tween::Handle _turn;
};

/// Lays out an icon and its caption side by side whenever the caption or the room changes.
class IconAndCaption : public engine::Component {
public:
    IconAndCaption(Ref<ui::Image> icon, Ref<ui::Label> caption, float margin)
        : _icon(icon), _caption(caption), _margin(margin) {}

    void Layout() override {
        const Vec2 room = ui::RectOf(this)->Size();
        // A hidden icon counts as 0 wide, which leaves the caption centred alone.
        const float iconWidth = _icon->IsActive() ? _icon->GetRect()->Size().x : 0;
        // Nothing moves while the text and both widths are those of the last pass. The widths
        // start at -1, so the first pass goes through even with an empty caption.
        if (_caption->Text() == _text && room.x == _roomWidth && iconWidth == _iconWidth) return;
        _text = _caption->Text();
        _roomWidth = room.x;
        _iconWidth = iconWidth;

        // The gap after the icon is a quarter of its width, or nothing without text. In a wide
        // room, an icon of 40 and a text of 99 give a lead of 50 and a width of 100: the icon's
        // centre goes to -55 and the caption's to 25, so the pair spans -75 to 75. In a narrow
        // room the caption gives way, not the margins or the icon.
        const float lead = _text.empty() ? iconWidth : iconWidth * 1.25f;
        const float width = std::min(_caption->PreferredSize().x + 1, room.x - 2 * _margin - lead);
        _icon->GetRect()->SetAnchoredX((iconWidth - lead - width) / 2);
        _caption->GetRect()->SetPlace(ui::At(ui::CENTER, {lead / 2, 0}, {width, room.y}));
    }

private:
    Ref<ui::Image> _icon;
    Ref<ui::Label> _caption;
    float _margin;
    std::string _text;
    float _roomWidth = -1, _iconWidth = -1;
};

Color WellColor(Ground ground) {
    return ground == Ground::Night ? NIGHT : SAND;
}

}  // namespace

Ref<ui::Image> AddDim(const Ref<engine::Node>& parent, float alpha) {
    auto dim = ui::AddImage(parent, "Dim", "kit/white", ui::Stretch(), SHADOW.WithAlpha(alpha));
    dim->AddComponent<ui::Blocker>();
    ui::Popup::Mark(parent);
    return dim;
}

Ref<ui::Image> AddShadow(const Ref<engine::Node>& parent, Ground ground) {
    constexpr float BLUR = 36, DROP = 10;
    const Color color = ground == Ground::Night ? SHADOW.WithAlpha(0.45f) : Color::Hex(0x8a6a3a, 0.22f);
    // Negative insets reach past the parent. DROP is added on one edge and taken from the opposite
    // one (-26 and -46), which shifts the shadow by 10 without changing its size.
    return ui::AddImage(parent, "Shadow", "kit/shadow", ui::Stretch({-BLUR, DROP - BLUR, -BLUR, -BLUR - DROP}), color);
}

Panel AddPanel(const Ref<engine::Node>& parent, const PanelLook& look) {
    // `title` and `close` stay unset when the look leaves out the ribbon or the close button.
    Panel panel{.frame = ui::AddRect(parent, "Panel", ui::At(ui::CENTER, {0, 0}, look.size))};
    AddShadow(panel.frame);
    ui::AddImage(panel.frame, "Paper", "kit/panel", ui::Stretch());
    if (look.ribbon)
        panel.title = AddRibbon(panel.frame, look.title, ui::At(ui::TOP, {0, -6}, {look.size.x - 190, 160}));
    if (look.closable) panel.close = AddCloseButton(panel.frame, ui::At(ui::TOP_RIGHT, {-26, -28}));
    return panel;
}

Ref<ui::Label> AddRibbon(const Ref<engine::Node>& parent, const std::string& term, ui::Place place) {
    const auto ribbon = ui::AddImage(parent, "Ribbon", "kit/ribbon", place);
    auto title = ui::AddLabel(ribbon, "Title", "", text::TITLE.Sized(60), ui::Stretch({88, 4, 88, 32}));
    if (!term.empty()) title->SetTerm(term);
    return title;
}

Ref<ui::Rect> AddCard(const Ref<engine::Node>& parent, std::string name, ui::Place place) {
    auto card = ui::AddRect(parent, std::move(name), place);
    AddShadow(card);
    ui::AddImage(card, "Card", "kit/card", ui::Stretch());
    return card;
}

Ref<ui::Image> AddWell(const Ref<engine::Node>& parent, std::string name, ui::Place place, Ground ground) {
    return ui::AddImage(parent, std::move(name), "kit/rounded_32", place, WellColor(ground));
}

Ref<ui::Label> AddPill(const Ref<engine::Node>& parent, std::string name, const PillLook& look, ui::Place place) {
    const auto pill = ui::AddImage(parent, std::move(name), "kit/pill", place, look.fill);
    // Everything inside follows the height: a pill 80 high gets margins of 24, text of size 48 and
    // an icon 48 wide.
    const float height = pill->GetRect()->Size().y, margin = height * 0.3f;
    pill->SetSliceScale(height / pill->GetSprite().Size().y);
    auto caption = ui::AddLabel(pill, "Caption", "", text::LABEL.Sized(std::round(height * 0.6f)).Colored(look.ink),
                                ui::Stretch({.left = margin, .right = margin}));
    if (!look.icon.empty()) {
        const auto icon =
            ui::AddImage(pill, "Icon", look.icon, ui::At(ui::CENTER, {0, 0}, Vec2(height * 0.6f)), look.ink);
        // From here on the layout sets the caption's place. Without an icon the caption keeps the
        // stretched place given above.
        CenterTogether(icon, caption, margin);
    }
    return caption;
}

Ref<ui::Label> AddCountBadge(const Ref<engine::Node>& parent, ui::Place place) {
    const auto badge = ui::AddImage(parent, "Badge", "kit/badge", place);
    return ui::AddLabel(badge, "Count", "", text::HEADING.Sized(40), ui::Stretch({.left = 10, .right = 10}));
}

Ref<ui::Slider> AddProgressBar(const Ref<engine::Node>& parent, std::string name, ui::Place place, Tone tone,
                               Ground ground) {
    const auto track = ui::AddImage(parent, std::move(name), "kit/pill", place, WellColor(ground));
    const float height = track->GetRect()->Size().y;
    track->SetSliceScale(height / track->GetSprite().Size().y);
    track->AddComponent<ui::CanvasGroup>()->SetBlocksTouches(false);
    const auto fill = ui::AddImage(track, "Fill", Glazed("bar", tone), ui::Stretch());
    // The fill stretches over the track, so it is scaled to the track's height, but from the
    // height of its own sprite.
    fill->SetSliceScale(height / fill->GetSprite().Size().y);
    return track->AddComponent<ui::Slider>(ui::Slider::Refs{.fill = fill->GetRect()});
}

Ref<ui::Image> AddSpinner(const Ref<engine::Node>& parent, ui::Place place, Color color) {
    auto spinner = ui::AddImage(parent, "Spinner", "kit/spinner", place, color);
    spinner->AddComponent<Spin>();
    return spinner;
}

void CenterTogether(const Ref<ui::Image>& icon, const Ref<ui::Label>& caption, float margin) {
    // The component sits on the parent because it measures the room there. The icon must have the
    // same parent, as both positions are counted from its middle.
    caption->Parent()->AddComponent<IconAndCaption>(icon, caption, margin);
}

}  // namespace look
