/*
 * Shows a lost journey level as a timed reveal. `Awake` hides the parts, and `ShowPanel` runs one
 * sequence: the caption from 0.5 seconds, the missing targets at 0.9 and both buttons at 1.4. The
 * progress is reset along with the targets, so it is already gone when the buttons come in.
 */
#include "blockpuzzle/play/popups/canvas_game_over_journey.h"

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "data/user_profile_data.h"
#include "events/journey/play/target_bar_end_screen.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/log/engine_log.h"

void CanvasGameOverJourney::Awake() {
    TuckAway(_refs._btnPlayAgain);
    // Leaving any earlier would keep the lost level's progress.
    _refs.btnHome->SetActive(false);
    _refs.btnHome->SetScale(0);
    _refs._collectionText->SetScale(0);
    _refs._titleLose->SetActive(false);
}

void CanvasGameOverJourney::Start() {
    // The template connects the home button but leaves this one out; connecting it there as well
    // would restart twice.
    _refs._btnPlayAgain->clicked.Connect(this, &CanvasGameOverJourney::RestartGame);
}

void CanvasGameOverJourney::ShowPanel() {
    constexpr float BUTTON_SECONDS = 0.3f;

    EngineLog::LogI("It goes here");
    EngineLog::LogI("ShowPanelMain pass");
    SoundManager::Play(SoundManager::SOUND_GAME_OVER);
    BounceInTitle(_refs._titleLose);
    tween::Sequence(this)
        .Insert(0.5f, tween::Scale(_refs._collectionText, 1, 0.2f).Ease(Ease::OutBack))
        .InsertCallback(0.9f, [this] { ShowMissingTargets(); })
        .InsertCallback(1.4f, [this] {
            PopInButton(_refs._btnPlayAgain, 1, BUTTON_SECONDS);
            Utilities::ScaleOutObject(_refs.btnHome, 1, BUTTON_SECONDS);
        });
}

void CanvasGameOverJourney::ShowMissingTargets() {
    SoundManager::Play(SoundManager::SOUND_GAME_OVER_BEST_SCORE);
    _refs._targetBar->SetTargetBar(false);
    UserProfileData::Ins().ResetJourneyProgress();
}

void CanvasGameOverJourney::RestartGame() {
    HidePanelMain();
    EngineLog::LogI("Game Journey over playagain");
    ++GameController::instance->NumPlayAgain;
    // The level is prepared before the restart, the order the pass and pause popups keep too.
    PrepareJourneyLevel();
    GameController::instance->RestartGame(false);
}

void CanvasGameOverJourney::BackToHome() {
    Utilities::BackToHome();
}
