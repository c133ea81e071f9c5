/*
 * Builds the home scene: a camera and three canvases, all handed to one game component, then the
 * notice banner.
 */
#include "app/scenes/scenes.h"
#include "blockpuzzle/play/effects/templates/effect_templates.h"
#include "engine/engine.h"
#include "look/palette.h"
#include "numberpair/flow/game.h"

namespace app {

void BuildHomeScene(engine::Ref<engine::Object> scene) {
    const auto camera = scene->AddChild("Main Camera")->AddComponent<render::Camera>(12.412f, look::NIGHT);
    // The game gets this canvas twice, as its first layer's object and as the scaler, so both
    // always mean the same one.
    const auto pages = ui::AddCanvas(scene, "Pages", {"UI", 0});
    scene->AddChild("Game")->AddComponent<Game>(Game::Refs{
        .gameCamera = camera,
        .assignUiLayer1 = pages->GetObject(),
        .assignUiLayer2 = ui::AddCanvas(scene, "Dialogs", {"Popup", 0})->GetObject(),
        .assignUiLayer3 = ui::AddCanvas(scene, "Flights", {"Gem", 0})->GetObject(),
        .canvasScaler = pages,
    });
    blockpuzzle::AddNoticeBanner(scene);
}

}  // namespace app
