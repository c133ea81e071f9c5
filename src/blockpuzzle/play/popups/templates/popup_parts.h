#pragma once

#include "blockpuzzle/play/hud/circular_progress_bar.h"
#include "blockpuzzle/play/widgets/sound_music_toogle.h"
#include "look/look.h"

/// What the block puzzle's popups are put together from.
namespace blockpuzzle {

/// Makes `root` a canvas on the popup layer that fades in and keeps touches from everything behind it.
void MakePopupCanvas(const engine::Ref<engine::Object>& root);

/// Makes `root` a popup of paper over a dimmed screen.
look::Panel MakePaperPopup(const engine::Ref<engine::Object>& root, const look::PanelLook& look);

/// A ring on its track, empty at first.
engine::Ref<CircularProgressBar> AddProgressRing(const engine::Ref<engine::Node>& parent, ui::Place place, Color color);

/// A hidden coral dot at the top right corner of `parent`.
engine::Ref<ui::Image> AddNewsDot(const engine::Ref<engine::Node>& parent, Vec2 offset);

/// Rays that turn slowly in a pool of light.
engine::Ref<ui::Image> AddRadiance(const engine::Ref<engine::Node>& parent, ui::Place place, Color color);

/// The sound, music and vibration switches in a well on paper, 270 high. `share` gives the widget its share buttons.
engine::Ref<SoundMusicToogle> AddSwitches(const engine::Ref<engine::Node>& parent, ui::Place place,
                                          SoundMusicToogle::Refs share = {});

void RegisterPopupTemplates();

}  // namespace blockpuzzle
