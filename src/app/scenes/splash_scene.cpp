#include "app/scenes/scenes.h"
#include "engine/engine.h"

namespace app {

void BuildSplashScene(engine::Ref<engine::Object> scene) {
    BuildServices(scene);
}

}  // namespace app
