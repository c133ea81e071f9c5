#pragma once

#include "engine/scene/object.h"

namespace app {

constexpr const char* SPLASH_SCENE = "_Scenes/1.Splash";
constexpr const char* HOME_SCENE = "_Scenes/2.Main";
constexpr const char* BLOCK_SCENE = "LumboScene";
/// The splash scene's services without its screen, for starting somewhere else.
constexpr const char* SERVICES_SCENE = "Services";
/// Another way to the home scene, by a loading bar.
constexpr const char* BOOT_SCENE = "Boot";
constexpr const char* GALLERY_SCENE = "Gallery";

/// The objects that live for the whole run, in the order in which they wake.
void BuildServices(engine::Ref<engine::Object> scene);

void BuildSplashScene(engine::Ref<engine::Object> scene);
void BuildBootScene(engine::Ref<engine::Object> scene);
void BuildGalleryScene(engine::Ref<engine::Object> scene);
void BuildHomeScene(engine::Ref<engine::Object> scene);
void BuildBlockScene(engine::Ref<engine::Object> scene);

}  // namespace app
