// How a stage and a game end, and how the next begins.

#include "data/game_config.h"
#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/dialogs/dialog_game_over.h"
#include "numberpair/flow/dialogs/dialog_win.h"
#include "numberpair/flow/game.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/booster_help.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "platform/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_utils.h"
#include "shell/portal/portal_screen_object.h"
#include "shell/screens/c_screen.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"

using DialogType = DialogManager::DialogType;

namespace {

UserProfileData& Profile() {
    return UserProfileData::Ins();
}

void TrackStage(const char* game, int stage, int score) {
    EngineLog::LogI("Next Stage {} ={} CurScore={}", game, stage, score);
    FirebaseAnalyticsController::LogEventParams("Complete_Stage", {{"param_placement", stage}, {"value", score}});
}

// Block and Gem have pages of their own, and every other mode goes to the Score page.
ScreenType JourneyPageOf(GameMode mode) {
    if (mode == GameMode::Block) return ScreenType::BlockGameScreen;
    return mode == GameMode::Gem ? ScreenType::GemGameScreen : ScreenType::ScoreGameScreen;
}

}  // namespace

void GameManager::NextStage(int stageScore) {
    EngineLog::LogI("Flow: NextStage");
    IsRemovingLine = false;
    _ref->BoardUI()->ReleaseAllChosenTile();
    // Gem games have no stage bonus to add. In the other modes the bonus is added first, because
    // it can win a Score game, and then no further stage is dealt.
    if (CurrenGameMode == GameMode::Gem || ScoreClearedStage(stageScore)) DealNextStage();
}

bool GameManager::ScoreClearedStage(int stageScore) {
    // Read before DealNextStage moves the profile on, so that the tracking names the stage just
    // cleared.
    const int stage = Profile().GetStage(CurrenGameMode);
    GlobalInfo::AddScore(*this, stageScore);
    sumScore = 0;

    if (CurrenGameMode == GameMode::Classic) {
        // Asks after stages 2, 4, 6 and so on.
        if (stage % 2 == 0) DialogManager::Instance()->ShowDialog(DialogType::RateUs);
        TrackStage("Classic", stage, GlobalInfo::userInfo().ClassicCurrentScore);
    } else if (IsDailyMode()) {
        TrackStage("Daily", stage, GlobalInfo::userInfo().ScoreModeCurrentScore);
    }
    // The test counts the bonus only because AddScore has already run. Other modes cannot be won
    // here, so they go on to the next stage.
    return CurrenGameMode != GameMode::Score || !_ref->BoardLogic.IsWinScore();
}

void GameManager::DealNextStage() {
    ZqGameBoardUI& view = *_ref->BoardUI();
    SoundManager::Play("NextStage");
    // The profile moves on before the HUD is refreshed, or the top bar would still be set up for
    // the old stage.
    Profile().NextLevel(CurrenGameMode, _gamePlay);

    view.Clear();
    _ref->BoardLogic.Clear();
    SetCanGetNewHint(true);
    GlobalInfo::InitDefaultAdds();
    RefreshHUD();

    // The logic has the whole new board at once, while the view still has to scroll up and append
    // it. The save at the end therefore need not wait for the animation.
    const numberpair::Cells opening = _ref->BoardLogic.Fill(false);
    tween::Sequence(Round()).Append(view.View()->ScrollToHead()).Append(view.Append(opening, false));
    // The view now holds back input itself, so the wider blocker over the game's touches can be
    // lowered.
    view.BlockInput(true);
    numberpair::BlockTouches(false);
    GlobalInfo::SaveGame();
}

void GameManager::RefreshHUD() {
    InGameHUD& hud = *_ref->InGameHUD;
    hud.UpdateBoosterNumbers();
    hud.SetupTopBar(CurrenGameMode);
    hud.UpdateScoreIngame(CurrenGameMode);
    _ref->BoardUI()->UpdateStage(CurrenGameMode);
}

void GameManager::SetEndGame() {
    // From here on Game::SaveBoard leaves the stored board alone.
    IsEndGame = true;
    _ref->InGameHUD->AutoHintAddBooster()->Reset();
}

/// What every win does first.
void GameManager::StopForWin() {
    _ref->BoardUI()->ReleaseAllChosenTile();
    numberpair::BlockTouches(true);
    SetPause(true);
    sumScore = 0;
    // The stored board goes before any dialog opens, so that a won game is not offered again.
    SaveUtils::DeleteSave(Profile().SaveGameBoard, _gamePlay);
    Profile().ClearSaveLastGame();
    if (IsJourneyMode()) Profile().WinJourney();
}

void GameManager::WinScoreMode() {
    StopForWin();
    const auto dialog = DialogManager::Instance()->GetDialog<DialogWin>(DialogType::Win);
    // A daily win leads to no next level: its record is completed and reset, and OnRestart stays
    // unconnected. Hiding the dialog empties OnRestart and OnClose, so connecting them at each win
    // does not pile up handlers.
    if (_gamePlay == GamePlay::Daily) {
        Profile().WinDaily();
        if (DailyChallengeData* day = Game::instance->DailyChallengeDataCurrent) {
            day->IsCompleted = true;
            day->Reset();
        }
    } else {
        dialog->OnRestart.Connect(this, [this] {
            OnNextLevel();
            SetPause(false);
        });
    }
    dialog->OnClose.Connect(this, &GameManager::TurnOffGameplay);
    dialog->Show(false);
}

void GameManager::WinGame() {
    constexpr float LAST_GEM_SECONDS = 0.5f;

    // A win noticed again during the celebration stops here; otherwise its score and its journey
    // level would be counted twice. ResetContinue opens the way for the next win.
    if (std::exchange(isEndPlaying, true)) return;
    GlobalInfo::AddScore(*this, Profile().GetStageScore(CurrenGameMode));
    StopForWin();
    _ref->InGameHUD->UpdateScoreIngame(CurrenGameMode);
    // Owned by the round, so if the page goes within the half second, no dialog opens over
    // whatever follows.
    tween::DelayedCall(Round(), LAST_GEM_SECONDS, [this] { ShowGemWinDialog(); });
}

void GameManager::ShowGemWinDialog() {
    if (CurrenGameMode == GameMode::Gem) EventDispatch::Dispatch(bus::playGemPartical);

    const auto dialog = DialogManager::Instance()->GetDialog<DialogWin>(DialogType::Win);
    dialog->OnRestart.Connect(this, [this] {
        // Each of the two ways out advances the sprites, and here that has to happen before the
        // next level is set up.
        AdvanceJourneySprites();
        OnNextLevel();
    });
    dialog->OnClose.Connect(this, [this] {
        DropDailyBoard();
        if (IsJourneyMode()) {
            SaveUtils::DeleteSave(Profile().SaveGameBoard, CurrenGameMode);
            SaveUtils::DeleteSave(Profile().SaveGameBoard, _gamePlay);
        }
        AdvanceJourneySprites();
        // Comes last because it sets the kind of play to None, which DropDailyBoard and
        // IsJourneyMode still have to read.
        TurnOffGameplay();
    });
    dialog->Show(false);
}

void GameManager::AdvanceJourneySprites() {
    if (CurrenGameMode == GameMode::Gem) {
        Profile().ResetGemCollected();
        Profile().UpdateGemSpriteIndex();
    } else if (CurrenGameMode == GameMode::Block) {
        Profile().UpdateBlockSpriteIndex();
    }
}

void GameManager::DropDailyBoard() {
    DailyChallengeData* day = Game::instance->DailyChallengeDataCurrent;
    // Without a current board, LoadSaveGame falls back on the day's initial one.
    if (_gamePlay == GamePlay::Daily && day) day->jDataCurrent.reset();
}

void GameManager::CheckPopupLoseDialogue() {
    BeginRound();  // a loss that was noticed twice is still one loss
    DialogManager::Instance()->HideDialog(DialogType::Setting);
    EventDispatch::Dispatch(bus::Lose);
    SetPause(true);
    // Marked as ended before the dialog shows, so that a save made while it is open does not store
    // the lost board.
    SetEndGame();
    if (IsJourneyMode()) TrackingUtils::LoseJourney();
    GlobalInfo::InitDefaultAdds();

    const auto dialog = DialogManager::Instance()->GetDialog<DialogGameOver>(DialogType::GameOver);
    dialog->OnRestart.Connect(this, [this] {
        SetPause(false);
        OnRestart();
    });
    // The old handler is taken off first, so that after several losses one tap still runs a single
    // handler.
    dialog->OnHome.Disconnect(this);
    dialog->OnHome.Connect(this, [this] {
        DropDailyBoard();
        TurnOffGameplay();
    });
    dialog->Setup(_ref->InGameHUD->GetHUDScore(), CurrenGameMode, _gamePlay);
    dialog->ShowWithParams(CurrenGameMode, _gamePlay);
}

void GameManager::OnRestart() {
    isContinue = false;
    ResetGameParams();
    // The reset above also works without a page; everything below needs one.
    if (!_ref) return;

    _ref->BoardUI()->Clear();
    GlobalInfo::InitDefaultAdds();  // which also stores the emptied board, so that a new one is dealt
    // Comes after the reset, so that the restored stage and score stand, and before RefreshHUD, so
    // that they are shown.
    if (_gamePlay == GamePlay::None) ApplySupportRestore();
    RefreshHUD();
    _ref->InGameHUD->ResetTimeShowAdsAddRow();
    DoTransition(Zq_GameState::LoadGame);
}

void GameManager::ResetGameParams() {
    constexpr float AD_REQUEST_DELAY = 2;

    // Boards are stored by mode as well as by kind of play, so both slots are cleared.
    SaveUtils::DeleteSave(Profile().SaveGameBoard, CurrenGameMode);
    SaveUtils::DeleteSave(Profile().SaveGameBoard, _gamePlay);
    Profile().ListScoreOrder.clear();
    Profile().IsBestScoreUpdated = false;
    BestScoreType = ScoreType::None;
    SetCanGetNewHint(true);
    ResetContinue();

    if (_ref) _ref->BoardLogic.Clear();
    GlobalInfo::RestartGameMode(CurrenGameMode);
    if (CurrenGameMode == GameMode::Gem) Profile().ResetGemCollected();
    tween::DelayedCall(engine::TheRun(), AD_REQUEST_DELAY, [] { AdsManager::RequestAdsInGame(); });
}

/// Player support can give somebody a lost stage and score back, once for each version of their entry.
void GameManager::ApplySupportRestore() {
    constexpr const char* VERSION_KEY = "support_user_ver";
    constexpr int NO_VERSION = -100;

    const auto entry = GameConfig::GetSupportClassicUser();
    // An entry of version 4 is applied once and 4 is stored; it is then passed over until its
    // version changes. A device that has stored nothing compares against -100.
    if (!entry || entry->Version == platform::prefs::GetInt(VERSION_KEY, NO_VERSION)) return;
    GlobalInfo::userInfo().ClassicCurrentScore = entry->Score;
    Profile().SetStage(CurrenGameMode, entry->Stage);
    platform::prefs::SetInt(VERSION_KEY, entry->Version);
    EngineLog::LogI("[support] Update user classic to stage:{} score:{}", entry->Stage, entry->Score);
}

void GameManager::OnNextLevel() {
    if (IsJourneyMode()) {
        const GameMode mode = EnterNextJourneyLevel();
        // CurrenGameMode is still that of the level just finished. If the next level has the same
        // mode, the current page is shown again; otherwise that page is hidden and the one for the
        // new mode opens.
        if (mode == CurrenGameMode) {
            CScreen::GetCurrentScreen()->Show(false);
        } else {
            CScreen::GetCurrentScreen()->Hide(true);
            CScreen::GetScreen(JourneyPageOf(mode), mode)->Show(false);
        }
    }
    OnRestart();
}

GameMode GameManager::EnterNextJourneyLevel() {
    const engine::Ref<JourneyLevel> level = JourneyController::GetJourneyNodeByLevel(Profile().journeyLevelToPlay);
    const LevelData& data = level->LevelData;
    Profile().PlayJourneyLevel(level);
    IsGamePlaying = true;
    ResetContinue();

    JourneyProfileData& journey = JourneyProfileData::Ins();
    journey.CurGameMode = data.Mode;
    // Score and Block levels share this one saved target. A Gem level leaves it as it was.
    if (data.Mode == GameMode::Score) journey.ScoreModeTargetSaved = data.targetScore;
    if (data.Mode == GameMode::Block) journey.ScoreModeTargetSaved = data.targetBlockScore;
    return data.Mode;
}

// Has to run before another game starts: a leftover IsEndGame would keep its board from being
// stored, and a leftover isEndPlaying would make WinGame ignore its win.
void GameManager::ResetContinue() {
    IsEndGame = false;
    IsRemovingLine = false;
    isEndPlaying = false;
}

void GameManager::TurnOffGameplay() {
    SetGamePlay(GamePlay::None);
    SetCanGetNewHint(true);
}

void GameManager::LeaveGame(std::string_view tab) {
    const std::shared_ptr<CScreen> page = CScreen::GetCurrentScreen();
    // The page is hidden while the kind of play is still set; TurnOffGameplay forgets it only
    // afterwards. The portal is left out because it is about to be shown.
    if (page && page->Root() && page->SType() != ScreenType::PortalScreen) page->Hide(true);

    TurnOffGameplay();
    ResetContinue();
    IsGamePlaying = false;
    isContinue = false;
    CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
    // Follows Show, so that the named tab replaces the one the portal chose for itself.
    if (!tab.empty()) PortalScreenObject::Ins()->ShowTab(tab);
}
