/*
 * Fills the two loading scenes: the splash adds the run-long services before its screen, the boot
 * loader only itself.
 */
#include "app/scenes/scenes.h"
#include "engine/engine.h"
#include "shell/templates/shell_templates.h"

namespace app {

void BuildSplashScene(engine::Ref<engine::Object> scene) {
    BuildServices(scene);
    shell::AddSplash(scene);
}

void BuildBootScene(engine::Ref<engine::Object> scene) {
    shell::AddBootLoader(scene, HOME_SCENE);
}

}  // namespace app
