// How the game answers the tutorial's script.

#include "data/user_profile_data.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/dialogs/dialog_complete_tutorial.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/hud/in_game_hud_tutorial.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "shell/screens/c_screen.h"
#include "toolkit/audio/sound_manager.h"

using DialogType = DialogManager::DialogType;

namespace {

// Requires a page whose HUD is an InGameHUDTutorial. The result of the cast is dereferenced
// untested, so use this only while a tutorial page is attached.
InGameHUDTutorial& TutorialHUD(const GameRef& page) {
    return *page.InGameHUD.As<InGameHUDTutorial>();
}

}  // namespace

// The page now on top is hidden first, then the playing flag goes up before the tutorial page is
// shown, so whatever Show runs already finds it set.
void GameManager::OnPlayTutorial() {
    CScreen::GetCurrentScreen()->Hide(true);
    ZqTutorialController::IsTutorialPlaying = true;
    CScreen::GetScreen(ScreenType::TutorialGameScreen, GameMode::Classic)->Show(false);
}

// Actions left on the controller are cleared before the manager connects its own handlers. Both
// the handlers and the board view are in place before the controller starts, so nothing that it
// emits while starting is missed. The manager only refers to the controller; TutorialGameScreen
// owns it.
void GameManager::StartTutorial(engine::Ref<ZqTutorialController> tutorialController) {
    TutorialController = tutorialController;
    TutorialController->ClearTutorialAction();
    TutorialController->TutorialPair.Connect(this, &GameManager::OnTutorialPair);
    TutorialController->TutorialAction.Connect(this, &GameManager::OnTutorialAction);
    TutorialController->OnPhaseChanged.Connect(this, &GameManager::OnPhaseChange);
    TutorialController->OnTutorialComplete.Connect(this, &GameManager::OnTutorialComplete);
    TutorialController->OnCompleteOne.Connect(this, &GameManager::OnCompleteOne);
    _ref->BoardUI()->StartTutorial(TutorialController);
    TutorialController->StartTutorial();
}

// Does nothing once MarkTutorialComplete has emptied TutorialController, or when no tutorial is
// running.
void GameManager::CompleteTutorialStep() {
    if (TutorialController && numberpair::InTutorial()) TutorialController->CompleteOne();
}

void GameManager::OnPhaseChange(const TutorialPhase& curPhase) {
    const numberpair::Grid board = ZqGameBoardLogic::CreateTutorialBoard(curPhase.board);
    const numberpair::Grid previous =
        ZqGameBoardLogic::CreateTutorialBoard(TutorialController->GetPreviousPhase().board);
    // The hand goes before the board changes, since it points at cells of the old one. The view
    // gets both boards, the logic only the new one, which OnTutorialPair then asks whether a pair
    // is still active.
    _ref->BoardUI()->DisableTutorialHand();
    _ref->BoardUI()->SetTutorialBoard(previous, board);
    _ref->BoardLogic.SetBoardByDynamicArray(board);
    _ref->InGameHUD->SetActiveAllBoosters(true);
}

// Shows the pair of cells that the player should match next. A step holds x and y of the first
// cell, then x and y of the second: {0, 1, 2, 3} means (0, 1) and (2, 3).
void GameManager::OnTutorialPair(const TutorialPhase::Step& pair, const TutorialMessage& msg) {
    // The last pair waits for the lines before it to slide away.
    constexpr int LAST_ENTRY = 9;
    constexpr float LINE_SLIDE_SECONDS = 1.02f;

    // The empty name updates the step counter and switches both boosters off, but returns before
    // it sets the message, so the message is set here.
    OnTutorialAction("", msg);
    TutorialHUD(*_ref).SetTutorialMessage(msg);

    const ZqBoardItemData first{.x = pair[0], .y = pair[1]}, second{.x = pair[2], .y = pair[3]};
    const int entry = TutorialController->CurrentTutorialIndex();
    // Cells and entry are captured by value because the call may run after this method has
    // returned. The activity test sits inside, so a delayed hint is judged by the board as it is
    // then.
    const auto showPair = [=, this] {
        if (_ref->BoardLogic.IsActive(first, second)) _ref->BoardUI()->SetTutorialHint(first, second, entry);
    };
    if (entry == LAST_ENTRY) {
        // The handle is kept so that OnCompleteOne can cancel a hint that has not appeared yet.
        _hintInterval = tween::DelayedCall(Round(), LINE_SLIDE_SECONDS, showPair);
    } else {
        showPair();
    }
}

void GameManager::OnTutorialAction(const std::string& actionName, const TutorialMessage& msg) {
    // The first three entries are one lesson, and so are those from the eighth on.
    constexpr int LAST_STEP = 6;

    InGameHUDTutorial& hud = TutorialHUD(*_ref);
    // Indexes 0 to 2 give step 1, 3 gives 2, 7 gives 6, and 8 or 9 stay at 6.
    SetStepInGame(std::clamp(TutorialController->CurrentTutorialIndex() - 1, 1, LAST_STEP));
    // Both boosters are reset first, so that none stays lit from an earlier entry and at most the
    // one named below is offered.
    for (const Booster booster : {Booster::Add, Booster::Hint}) {
        hud.SetEnableBooster(booster, false);
        hud.SetHighlightTutorialBooster(booster, false);
    }
    if (actionName.empty()) return;

    if (actionName == "Hint") {
        hud.SetEnableBooster(Booster::Hint, true);
        hud.SetHighlightTutorialBooster(Booster::Hint, true);
    } else if (actionName == "Add") {
        // TutorialGameScreen::OnShow made this button inactive, so it has to be revealed rather
        // than just enabled.
        hud.RevealAddButton();
    }
    hud.SetTutorialMessage(msg);
}

// The total leaves out the entries that share a step with another: with 10 entries the HUD counts
// to 6, the same as LAST_STEP. Change the two constants together when the script grows.
void GameManager::SetStepInGame(int current) {
    constexpr int UNCOUNTED_ENTRIES = 4;
    TutorialHUD(*_ref).SetStepInGame(current, TutorialController->GetTotalIndex() - UNCOUNTED_ENTRIES);
}

// Killing the delayed call keeps the last pair's hint from appearing after its step is done.
// MarkTutorialComplete also calls this, so the page may already be detached, hence the test of
// _ref.
void GameManager::OnCompleteOne() {
    _hintInterval.Kill();
    if (_ref) _ref->BoardUI()->DisableTutorialHand();
}

void GameManager::OnTutorialComplete() {
    IsEndGame = false;
    tween::DelayedCall(Round(), 0.5f, [this] {
        SoundManager::Play("TutorialComplete");
        const auto dialog = DialogManager::Instance()->GetDialog<DialogCompleteTutorial>(DialogType::CompleteTutorial);
        // The first callback leaves the tutorial for good, the second plays it again from the
        // start.
        dialog->Setup([this] { ClickBtnContinueTutorial(); }, [this] { ClickBtnRestart(); });
        dialog->Show(true);
    });
}

// Must run before the tutorial page is hidden: TutorialGameScreen::OnHide goes back only when no
// tutorial is running.
void GameManager::MarkTutorialComplete() {
    IsEndGame = false;
    OnCompleteOne();
    TutorialController = {};
    UserProfileData::Ins().IsTutorial = false;
    ZqTutorialController::IsTutorialPlaying = false;
}

void GameManager::ClickBtnContinueTutorial() {
    LeaveTutorial("tutorial_complete");
}

void GameManager::SkipTutorial() {
    LeaveTutorial("tutorial_skip");
}

void GameManager::LeaveTutorial(const char* trackingEvent) {
    UserProfileData& profile = UserProfileData::Ins();
    // Finishing or skipping is logged only for the player's first tutorial; replays go uncounted.
    if (profile.firstTutorial) FirebaseAnalyticsController::LogEvent(trackingEvent);
    MarkTutorialComplete();
    CScreen::GetCurrentScreen()->Hide(true);  // which brings back the page beneath

    // Asked for again after the hide, because the current screen is now a different page.
    const std::shared_ptr<CScreen> beneath = CScreen::GetCurrentScreen();
    if (ZqTutorialController::IsDialogPlaying && beneath->Root()) {
        // A game page takes the manager back here by attaching its own GameRef, before the
        // settings dialog is opened over it.
        beneath->OnShowAction();
        DialogManager::Instance()->GetDialog(DialogType::Setting)->Show(false);
    } else {
        LeaveGame();
    }
    // The flag stays set through all the steps above and is cleared last. The profile is saved
    // only when the flag really changed.
    if (std::exchange(profile.firstTutorial, false)) profile.Save();
}

// MarkTutorialComplete is not called, so the playing flag stays set and hiding the old tutorial
// page does not trigger its Back().
void GameManager::ClickBtnRestart() {
    FirebaseAnalyticsController::LogEvent("tutorial_restart");
    // Raised just around the replay, so that other page changes keep their usual behaviour.
    CScreen::IsSkipPullBack = true;
    OnPlayTutorial();
    CScreen::IsSkipPullBack = false;
}
