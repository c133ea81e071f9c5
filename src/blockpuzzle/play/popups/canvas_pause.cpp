/*
 * Handles the pause popup's ways out. Closing the panel resumes the game, a restart goes through
 * an interstitial first, and going home logs the level's end and sets `lastGamePlay` to none
 * before leaving.
 */
#include "blockpuzzle/play/popups/canvas_pause.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "data/user_profile_data.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/util/game_utils.h"

void CanvasPause::Start() {
    CanvasGame::Start();
    _refs._btnRestart->clicked.Connect(this, &CanvasPause::RestartGame);
}

void CanvasPause::DidHidePanelMain() {
    ResumeGame();
    CanvasGame::DidHidePanelMain();
}

void CanvasPause::RestartGame() {
    TrackingUtils::PlayNormal("Restart");
    const auto restart = [](bool) {
        EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
        if (GameController::IsJourneyMode()) PrepareJourneyLevel();
        TrackingUtils::LevelEnd("cancel");
        GameController::instance->RestartGame(false);
    };
    // The ad is tied to the game controller and the callback captures nothing, so the restart does
    // not depend on this popup.
    GameUtils::ShowInters(GameController::instance, restart, "int_replay", GameController::AdHeading());
}

void CanvasPause::BackToHome() {
    TrackingUtils::LevelEnd("pause");
    UserProfileData::Ins().lastGamePlay = GamePlay::None;
    Utilities::BackToHome();
}
