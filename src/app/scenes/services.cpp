#include "app/scenes/scenes.h"
#include "engine/engine.h"

namespace app {

void BuildServices(engine::Ref<engine::Object> scene) {
    scene->AddChild("Services");
}

}  // namespace app
