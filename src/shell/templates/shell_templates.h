#pragma once

// What the app shell adds to the game's content and scenes.

#include "engine/scene/object.h"

namespace shell {

/// The portal page and the dialogs.
void RegisterTemplates();

/// The splash scene's screen, with its `SplashScreen`.
void AddSplash(const engine::Ref<engine::Node>& scene);
/// A loading bar whose `BootLoader` opens the named scene.
void AddBootLoader(const engine::Ref<engine::Node>& scene, std::string nextScene);

// The parts of `RegisterTemplates`.
void BuildPortal(engine::Ref<engine::Object> root);
void BuildSettingsDialog(engine::Ref<engine::Object> root);
void RegisterNoticeDialogs();
void RegisterEventDialogs();

}  // namespace shell
