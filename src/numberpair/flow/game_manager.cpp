/*
 * Holds the state of the number-pair game in play and passes requests on to the attached page's
 * board, view and HUD. Init fills the state machine, and a page then attaches itself with
 * SetGameRef. BeginRound marks the change from one board to the next by replacing the owner of
 * everything that waits. Several queries read the page without testing for it, so they may be
 * called only while one is attached.
 */
#include "numberpair/flow/game_manager.h"

#include "data/user_profile_data.h"
#include "engine/base/json.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/game_mode_names.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_world.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "numberpair/flow/states/game_states.h"
#include "services/ads/ad_modes.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

GameManager& numberpair::Manager() {
    return Game::instance->GameManager();
}

void numberpair::BlockTouches(bool block) {
    EventDispatch::Dispatch(block, bus::SetInputBlocker);
}

std::vector<std::string> numberpair::HeadingOf(GamePlay play) {
    using namespace AdModes;
    if (play == GamePlay::Daily) return {NUMBER_PAIRS, DAILY};
    if (play == GamePlay::Journey) return {NUMBER_PAIRS, JOURNEY};
    return {NUMBER_PAIRS};
}

void GameManager::Init() {
    // The enum's value is the key: DoTransition and IsInState cast to the same numbers, so a state
    // registered under another value would not be found.
    Register(static_cast<int>(Zq_GameState::InitGame), std::make_unique<FSMInitGame>());
    Register(static_cast<int>(Zq_GameState::LoadGame), std::make_unique<FSMLoadGame>());
    Register(static_cast<int>(Zq_GameState::ChooseNumber), std::make_unique<FSMChooseNumber>());
    Register(static_cast<int>(Zq_GameState::UseBooster), std::make_unique<FSMUseBooster>());
    Register(static_cast<int>(Zq_GameState::ClassicUpdate), std::make_unique<FSMUpdateClassic>());
}

bool GameManager::IsInState(Zq_GameState state) const {
    return GetCurrentState() == GetGameState(static_cast<int>(state));
}

void GameManager::UseBooster(Booster type) {
    // The transition takes no argument, so the booster has to be in place before it.
    CurrentBooster = type;
    DoTransition(Zq_GameState::UseBooster);
}

void GameManager::BeginRound() {
    _round = std::make_unique<engine::Tracked>();
    IsRemovingLine = false;
    showingHintConnector = false;
    sumScore = 0;
    // Set directly, because SetCanGetNewHint refuses changes during the tutorial and a new round
    // must start afresh there too.
    _canGetNewHint = true;
}

void GameManager::ReleaseCurrentGame() {
    // The world has to be released while the page that leads to it is still held.
    if (_ref && _ref->GameWorld) _ref->GameWorld->Release();
    _ref = {};
    BeginRound();
}

bool GameManager::EnableInput() const {
    return _ref && _ref->BoardUI() && _ref->BoardUI()->EnableInput();
}

void GameManager::SetEnableInput(bool enable) {
    if (!_ref || !_ref->BoardUI()) return;
    _ref->BoardUI()->SetEnableInput(enable);
    EngineLog::LogI("[Input] Board input: {}", toolkit::BoolText(enable));
}

void GameManager::SetGamePlay(GamePlay play) {
    _gamePlay = play;
    EngineLog::LogI("GamePlay={}", numberpair::NameOf(play));
}

int GameManager::TargetScore() const {
    if (CurrenGameMode == GameMode::Block) return UserProfileData::Ins().GetTargetBlockScoreJourney();
    return numberpair::ScoreTargetInPlay();
}

bool GameManager::IsWinCurrentMode() const {
    return _ref->BoardLogic.IsWinCurrentMode(CurrenGameMode);
}

bool GameManager::IsClearStage() const {
    return _ref->BoardLogic.IsClearStage();
}

void GameManager::SetCanGetNewHint(bool can) {
    if (!numberpair::InTutorial()) _canGetNewHint = can;
}

void GameManager::AddSumScore(int value) {
    if (CurrenGameMode != GameMode::Gem && !numberpair::InTutorial()) sumScore += value;
}

void GameManager::CheckShowBestScore() {
    UserProfileData& profile = UserProfileData::Ins();
    if (CurrenGameMode != GameMode::Classic || numberpair::InTutorial() || !profile.IsBestScoreUpdated) return;

    std::vector<ScorePopup>& queue = profile.ListScoreOrder;
    // Goes from the back, where the longer periods stand. With day, week and month queued and only
    // the month shown, this finds the week, and the loop at the end marks the week and the day.
    const auto longest =
        std::find_if(queue.rbegin(), queue.rend(), [](const ScorePopup& popup) { return !popup.IsShown; });
    if (longest == queue.rend()) return;

    SoundManager::Play("NewRecord");
    profile.SetCurrentGoalScore(profile.GetNextGoalType(longest->Type), true);
    if (_ref) _ref->InGameHUD->ShowBestScore(*longest);
    // The best of a month goes without saying for its week and day.
    std::for_each(longest, queue.rend(), [](ScorePopup& popup) { popup.IsShown = true; });
}

std::string GameManager::GetGameplayKey() const {
    // The slot follows from the kind of play alone, so games of different modes in the same kind
    // of play share it.
    return SaveUtils::SlotName(_gamePlay);
}

std::string GameManager::GetGameJson() const {
    // Needs an attached page; Game::SaveGame tests for one before it comes here.
    return _ref->BoardLogic.GetDataToSave().Dump();
}

void GameManager::LoadGame(const std::string& json) {
    _ref->BoardLogic.LoadGame(SaveUtils::ParseToJObject(json).value_or(engine::Json::Object()));
}
