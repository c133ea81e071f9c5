#include "playable/gravlin_tutorial_service.h"

#include "engine/scene/scenes.h"
#include "playable/tutorial/playable_controller.h"

void GravlinTutorialService::ShowTutorialStageTwo() {
    if (scenes::ActiveName() != SCENE_NAME) return Load(StageGame::Two);
    PlayableController::instance()->showStageGame(StageGame::Two);
}

void GravlinTutorialService::Load(StageGame stage) {
    CurrentStage = stage;
    scenes::Load(SCENE_NAME);
}

void GravlinTutorialService::CallOnce(engine::Action& callback) {
    engine::Invoke(engine::Action(callback));  // a copy, since the host may assign to it during the call
    callback = {};
}
