/*
 * Builds the block game's scene in order of need: the play area comes before the presentation laid
 * over it, and the controller takes both.
 */
#include "app/scenes/scenes.h"
#include "blockpuzzle/play/templates/presentation.h"
#include "engine/engine.h"
#include "events/journey/templates/journey_templates.h"
#include "look/backdrops.h"

namespace app {

void BuildBlockScene(engine::Ref<engine::Object> scene) {
    blockpuzzle::AddCamera(scene);
    look::AddBackdrop(scene, look::Scenery::Night);

    const blockpuzzle::PlayArea area = blockpuzzle::AddPlayArea(scene);
    blockpuzzle::AddGameController(area, blockpuzzle::AddPresentation(scene, area));
    journey::AddLevelPanels(scene);
}

}  // namespace app
