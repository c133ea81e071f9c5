/*
 * Builds the pieces that the popups are put together from, from the bare canvas to a finished row
 * of switches. The helpers add nodes to what the caller passes in and, apart from
 * `MakePopupCanvas`, return the part the caller may still have to connect or move.
 * `MakePaperPopup` starts with `MakePopupCanvas`, so a builder calls one or the other, not both.
 */
#include "blockpuzzle/play/popups/templates/popup_parts.h"

#include "blockpuzzle/play/effects/decorations.h"
#include "blockpuzzle/play/services/screen_services.h"
#include "engine/engine.h"

namespace blockpuzzle {
namespace {

using engine::Ref;

// What `AddSwitch` hands back: the button to connect, and the face that the switch's widget
// changes.
struct Switch {
    Ref<ui::Button> button;
    SwitchFace face;
};

// The four sprite names come from `picture`: `blockui/sound` gives `blockui/sound_on`,
// `_on_pressed`, `_off` and `_off_pressed`, so new art has to follow that pattern. The picture
// starts as on.
Switch AddSwitch(const Ref<engine::Node>& row, std::string name, const std::string& picture, const char* term,
                 float x) {
    auto button = ui::AddRect(row, std::move(name), ui::At(ui::CENTER, {x, 0}, {220, 250}))->AddComponent<ui::Button>();
    auto image = ui::AddImage(look::AddPressedFace(button), "Picture", picture + "_on", ui::At(ui::CENTER, {0, 30}));
    ui::AddTermLabel(button, "Caption", term, look::text::INK_LABEL.Sized(38), ui::Band(ui::BOTTOM, 38, 56));
    button->AddComponent<SoundOneClickButton>();
    return {button,
            {.swap = button->AddComponent<SpriteSwap>(image),
             .on = {picture + "_on", picture + "_on_pressed"},
             .off = {picture + "_off", picture + "_off_pressed"}}};
}

}  // namespace

void MakePopupCanvas(const Ref<engine::Object>& root) {
    root->AddComponent<ui::Canvas>(render::Sorting("Popup", 0));
    root->AddComponent<ui::CanvasGroup>();
    ui::Popup::Mark(root);
    root->AddComponent<FadeInOnEnable>();
    // Goes in first, so that what a builder adds afterwards lies above it and still gets its
    // touches.
    ui::AddRect(root, "Touch Blocker")->AddComponent<TouchBlocker>();
}

look::Panel MakePaperPopup(const Ref<engine::Object>& root, const look::PanelLook& look) {
    MakePopupCanvas(root);
    look::AddDim(root);
    const look::Panel panel = look::AddPanel(root, look);
    // A panel that is not closable has no close button, as in the rating popup.
    if (panel.close) panel.close->AddComponent<SoundOneClickButton>();
    return panel;
}

Ref<CircularProgressBar> AddProgressRing(const Ref<engine::Node>& parent, ui::Place place, Color color) {
    auto track = ui::AddImage(parent, "Ring", "blockui/ring", place, look::WHITE.WithAlpha(0.14f));
    auto fill = ui::AddImage(track, "Fill", "blockui/ring", ui::Stretch(), color);
    fill->SetFillFrom(ui::FillFrom::Clockwise);
    fill->SetFillAmount(0);
    return track->AddComponent<CircularProgressBar>(fill);
}

Ref<ui::Image> AddNewsDot(const Ref<engine::Node>& parent, Vec2 offset) {
    auto dot = ui::AddImage(parent, "News Dot", "kit/circle", ui::At(ui::TOP_RIGHT, offset, {44, 44}));
    ui::AddImage(dot, "Core", "kit/circle", ui::Stretch(engine::Insets::All(5)), look::CORAL);
    dot->SetActive(false);
    return dot;
}

Ref<ui::Image> AddRadiance(const Ref<engine::Node>& parent, ui::Place place, Color color) {
    auto glow = look::AddGlow(parent, place, color.WithAlpha(0.55f));
    // A child of the glow, so the returned node moves and hides both.
    auto rays = ui::AddImage(glow, "Rays", "blockfx/rays", ui::Stretch(), color.WithAlpha(0.7f));
    rays->SetBlend(render::Blend::Additive);
    rays->AddComponent<RotateCircle>()->RotationSpeed = -14;
    return glow;
}

Ref<SoundMusicToogle> AddSwitches(const Ref<engine::Node>& parent, ui::Place place, SoundMusicToogle::Refs share) {
    // Switches are 220 wide, which leaves 12 between neighbours.
    constexpr float SPACING = 232;

    auto row = look::AddWell(parent, "Switches", place, look::Ground::Paper);
    const Switch sound = AddSwitch(row, "Sound Switch", "blockui/sound", "TXT_BLOCK_SOUND", -SPACING);
    const Switch music = AddSwitch(row, "Music Switch", "blockui/music", "TXT_BLOCK_MUSIC", 0);
    const Switch vibration = AddSwitch(row, "Vibration Switch", "blockui/vibration", "TXT_BLOCK_VIBRATION", SPACING);

    // The faces go into `share` before it is moved into the widget. Sound and music answer to that
    // one widget, while the vibration button carries its own.
    share.sound = sound.face;
    share.music = music.face;
    auto settings = row->AddComponent<SoundMusicToogle>(std::move(share));
    sound.button->clicked.Connect(settings, &SoundMusicToogle::ToogleSound);
    music.button->clicked.Connect(settings, &SoundMusicToogle::ToogleMusic);
    vibration.button->AddComponent<ButtonVibration>(vibration.face);
    return settings;
}

}  // namespace blockpuzzle
