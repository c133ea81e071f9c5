#pragma once

#include "blockpuzzle/play/templates/play_area.h"

namespace blockpuzzle {

/// The camera of the block scene, fitted to the screen and ready to shake.
void AddCamera(const engine::Ref<engine::Node>& scene);

/// Everything around the board: the top bar, which it gives, the ad break, the effects and the cheat panel.
engine::Ref<TopComponent> AddPresentation(const engine::Ref<engine::Node>& scene, const PlayArea& area);

/// What lives for the whole run: the theme, the ambience, the app services and the overlay between scenes.
void AddRunLongServices(const engine::Ref<engine::Node>& scene);

/// The popups, and the canvases of the older menu.
void RegisterPresentationTemplates();

}  // namespace blockpuzzle
