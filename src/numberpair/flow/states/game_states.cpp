/*
 * Gives the states their common way to the board, and runs the first two of them up to picking.
 * FSMInitGame readies the view and the logic, then hands over to FSMLoadGame, which begins the
 * round, shows the saved game outside the tutorial and moves on to ChooseNumber. The accessors go
 * through _ref, so SetController and then Refresh have to run before a state uses them.
 */
#include "numberpair/flow/states/game_states.h"

#include "data/user_profile_data.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "toolkit/log/engine_log.h"

namespace numberpair {

void GameState::SetController(IFSMController* controller) {
    // A controller that is not a GameManager gives null here, and Refresh would then have nothing
    // to read from.
    _manager = dynamic_cast<GameManager*>(controller);
}

void GameState::Refresh() {
    _ref = _manager->GetData();
}

ZqGameBoardLogic& GameState::Logic() const {
    return _ref->BoardLogic;
}

ZqGameBoardUI& GameState::View() const {
    return *_ref->BoardUI();
}

InGameHUD& GameState::HUD() const {
    return *_ref->InGameHUD;
}

bool GameState::IsStuck() const {
    return !Logic().FindHint().found && !Logic().IsClearStage();
}

bool GameState::IsLearningBoosters() {
    constexpr int ADDS_TO_LEARN = 2;
    // Counts of 0 and 1 are still learning; 2 is not.
    return UserProfileData::Ins().checkHandHint < ADDS_TO_LEARN;
}

}  // namespace numberpair

void FSMInitGame::OnBegin(IGameState*) {
    constexpr int TUTORIAL_LINE_WIDTH = 5;

    EngineLog::LogI("[GameState]  Initgame OnBegin");
    const bool inTutorial = numberpair::InTutorial();
    View().Init(_ref->InGameHUD, _manager->CurrenGameMode);
    Logic().Init(_manager->CurrenGameMode, inTutorial ? TUTORIAL_LINE_WIDTH : numberpair::LINE_WIDTH, inTutorial);
    _manager->DoTransition(Zq_GameState::LoadGame);
}

void FSMLoadGame::OnBegin(IGameState*) {
    _manager->BeginRound();
    if (numberpair::InTutorial()) {
        HUD().SetInputBlock(false);
    } else {
        ShowSavedGame();
    }
    _manager->DoTransition(Zq_GameState::ChooseNumber);
}

void FSMLoadGame::ShowSavedGame() {
    const GameMode mode = _manager->CurrenGameMode;
    GlobalInfo::LoadGame();
    GlobalInfo::SaveGame();

    View().SetBoard(Logic().Board());
    View().View()->SetView(0);
    HUD().SetOutOfHint(false);
    HUD().SetupHUD(mode);
    // Reading the flag clears it, so the opening animation is skipped once after a tutorial and
    // plays on later loads.
    if (!std::exchange(ZqTutorialController::HasJustPlayTutorial, false)) {
        HUD().SetupGameAnimateInfo(mode, _manager->gamePlay());
    }

    HUD().AutoHintAddBooster()->Reset();
    // Comes after Reset, so that the wait it starts is not wiped out.
    if (IsStuck() && !IsLearningBoosters()) HUD().AutoHintAddBooster()->CheckWaitForHint();
}
