#include "app/scenes/scenes.h"
#include "engine/engine.h"

namespace app {

void BuildBlockScene(engine::Ref<engine::Object> scene) {
    scene->AddChild("Main Camera")->AddComponent<render::Camera>(5.0f);
}

}  // namespace app
