#include "app/scenes/scenes.h"
#include "blockpuzzle/play/templates/play_area.h"
#include "engine/engine.h"
#include "events/journey/templates/journey_templates.h"
#include "look/backdrops.h"

namespace app {

void BuildBlockScene(engine::Ref<engine::Object> scene) {
    scene->AddChild("Main Camera")->AddComponent<render::Camera>(5.0f);
    look::AddBackdrop(scene, look::Scenery::Night);

    const blockpuzzle::PlayArea area = blockpuzzle::AddPlayArea(scene);
    blockpuzzle::AddGameController(area, {});
    journey::AddLevelPanels(scene);
}

}  // namespace app
