#include "app/scenes/scenes.h"
#include "engine/engine.h"

namespace app {

void BuildHomeScene(engine::Ref<engine::Object> scene) {
    scene->AddChild("Main Camera")->AddComponent<render::Camera>(12.412f);
}

}  // namespace app
