/*
 * Opens the scene on the service's current stage, and switches stages by hiding both and then
 * activating one board with its interface.
 */
#include "playable/tutorial/playable_controller.h"

#include "playable/tutorial/playable_game.h"
#include "shell/dialogs/dialog_common.h"

void PlayableController::Start() {
    _refs.dialogCommon->Init();
    showStageGame(GravlinTutorialService::CurrentStage);
}

void PlayableController::showStageGame(StageGame stage) {
    const auto index = static_cast<size_t>(stage);
    // Both go off first, so the stage being left gets its OnDisable, where stage one stops its
    // hand and tweens.
    initComponent();
    _refs.gamePlay.at(index)->SetActive(true);
    _refs.gamePlay.at(index)->GetComponentInChildren<PlayableAds::Tutorial::PlayableGame>()->StartTutorial();
    _refs.gameUI.at(index)->SetActive(true);
}

void PlayableController::initComponent() {
    for (const auto& board : _refs.gamePlay) board->SetActive(false);
    for (const auto& interface : _refs.gameUI) interface->SetActive(false);
}

bool PlayableController::IsShowingDialogCommon() const {
    return _refs.dialogCommon->IsActive();
}
