#include "app/scenes/scenes.h"
#include "app/toolkit_wiring.h"
#include "engine/engine.h"

namespace app {

void BuildServices(engine::Ref<engine::Object> scene) {
    AddToolkitServices(scene);
    scene->AddChild("Services");
}

}  // namespace app
