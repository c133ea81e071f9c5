// The scene's life: its start, the start of play, pause, saving, and the ads' bookkeeping.

#include "blockpuzzle/play/game_controller.h"

#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "blockpuzzle/play/popups/canvas_pause.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/progress_data.h"
#include "blockpuzzle/play/services/global_services.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_convert_data.h"
#include "events/journey/journey_data.h"
#include "events/journey/play/journey_logic_controller.h"
#include "numberpair/flow/global_info.h"
#include "services/ads/ads_manager.h"
#include "services/ads/splash_ad_callback.h"
#include "services/analytics/tracking_time.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/text.h"

namespace prefab = blockpuzzle::prefab;

namespace {

// In seconds, and used twice: from the start of a game to its ad requests, and from a banner's
// load to its showing.
constexpr float BANNER_DELAY = 0.2f;

GameData& Settings() {
    return GameData::GetSharedGamedata();
}

/// A journey that has no level to play, as after a relaunch, leaves the scene to the classic game.
bool IsJourneyLevelChosen() {
    const UserProfileData& profile = UserProfileData::Ins();
    return profile.lastGamePlay == GamePlay::Journey && profile.currentJourneyLevel();
}

}  // namespace

engine::Ref<GameController> GameController::instance;

std::vector<std::string> GameController::AdHeading() {
    return IsJourneyMode() ? std::vector<std::string>{AdModes::JOURNEY} : AdModes::NO_MODE;
}

GameController::GameController(Refs refs)
    : boardMono(refs.board),
      BlockList(refs.tray),
      topComponent(refs.topComponent),
      _tutorial(refs.tutorial),
      blockCenter(refs.blockCenter) {}

void GameController::Awake() {
    instance = this;
    // Settled here, so that everything in the scene knows the mode by the time it starts.
    gameMode = IsJourneyLevelChosen() ? GameMode::Journey : GameMode::Classic;
    // Static, as the mode is, so it outlives the scene: a pause or game over left by an earlier
    // scene would make PauseGame return at once here.
    gameState = GameState::Playing;
    isTutorial = UserProfileData::Ins().firstTutorial;
}

// The order matters: the journey logic is handed to the board before play, and the settings are
// settled before the centre is placed. The board itself is filled by BeginScene, 0.1 seconds
// later.
void GameController::Start() {
    constexpr float START_DELAY = 0.1f;

    SplashAdCallback::IsEnable = true;
    GameUtils::SetTargetFrameRate();
    ThemeModeController::InitCurrentSkin();

    if (IsJourneyMode()) {
        // Created only in a journey, so the member stays null in the classic game; ClearDataGame
        // and ClearGameWhenPause test it before use.
        JourneyLogicController = AddComponent<::JourneyLogicController>();
        boardMono->JourneyLogicController = JourneyLogicController;
    } else {
        UpdateBestScoreText();
    }
    topComponent->ShowBackButton(IsJourneyMode());

    GetConfigGame();
    InitGameWithConfig();
    _tutorial->ChooseScript();
    ListenToEvents();
    tween::DelayedCall(this, START_DELAY, [this] { BeginScene(); });
}

void GameController::ListenToEvents() {
    // The event tells only whether the end is forced, so the lambda supplies false for the second
    // argument, isCheatRevive.
    const auto onBannerDone = [this](bool isForceGameOver) { ShowFeatureEndGame(isForceGameOver, false); };
    EventDispatch::AddEvent(this, onBannerDone, EventDispatch::ShowEndGame);
    EventDispatch::AddEvent(this, &GameController::OnNewBest, EventDispatch::GameHightScore);
    EventDispatch::AddEvent(this, &GameController::OnAdStarted, EventDispatch::StartShowAds);
    EventDispatch::AddEvent(this, &GameController::OnAdEnded, EventDispatch::EndShowAds);
}

// Copies the configured rules into the saved settings, which InitGameWithConfig and later play
// then read.
void GameController::GetConfigGame() {
    using Mode = GameDefine::MODE_DEAD_BLOCK;

    // With cheats on, the configuration must not overwrite what the developer's switches have
    // saved.
    if (GameDefine::IS_CHEAT) return;
    const auto mode = static_cast<Mode>(GameConfig::GetModeDeadBlock());
    // A mode outside the known range leaves both dead-block settings as they were last saved,
    // while rotation is still taken from the configuration. Within the range, NO_DEAD_BLOCK turns
    // both off and DEAD_BLOCK_AND_WIN turns both on.
    if (mode >= Mode::DEFAULT && mode <= Mode::NO_DEAD_BLOCK) {
        Settings().isHaveDeadBlock = mode != Mode::NO_DEAD_BLOCK;
        Settings().isWinLineDeadBlock = mode == Mode::DEAD_BLOCK_AND_WIN;
    }
    Settings().isCanRotate = GameConfig::IsCanRotate();
    Settings().Save();
}

// Brings the lantern and the board's centre in line with the setting. It runs at the start and
// again from ChangeBlockCenter, so it handles both directions.
void GameController::InitGameWithConfig() {
    blockCenter->SetActive(Settings().isHaveDeadBlock);
    if (Settings().isHaveDeadBlock) {
        boardMono->AddBlockCenter();
    } else {
        boardMono->RemoveBlockCenter();
    }
}

void GameController::BeginScene() {
    // The tutorial gets a bare board without going through StartGame, so _hasStarted stays false
    // and SaveMatrixGame writes nothing in the meantime.
    if (isTutorial) {
        boardMono->InitBoard();
        _tutorial->RunStepTutorial();
    } else {
        StartGame();
    }
}

void GameController::StartGame() {
    _tutorial->HideTutorial();
    GlobalInfo::SaveUserInfo();
    EventDispatch::Dispatch(true, EventDispatch::StartAdBreak);
    SetUpTopBar();

    enableTouch = true;
    remainRevive = GameDefine::MAX_REVIEW_DEFAULT;
    // The tray and the board are reset before either branch fills them, since StartGame may follow
    // the tutorial, which has used both.
    BlockList->Clear();
    boardMono->InitComponent();
    if (const std::optional<GameProgressRavo>& saved = ProgressData::GetGameProgressRavo()) {
        ResumeSavedGame(*saved);
    } else {
        StartNewGame();
    }
    // Set only once the board and tray are filled. Until then saving and the check after a rule
    // change do nothing, so a half-built game can neither replace the saved one nor be declared
    // over.
    _hasStarted = true;
    tween::DelayedCall(this, BANNER_DELAY, [this] { RequestAds(); });
}

void GameController::SetUpTopBar() {
    topComponent->ShowHideScore(!IsJourneyMode());
    topComponent->ShowBestScore(!IsJourneyMode());
    topComponent->ShowJourneyTarget(IsJourneyMode());
    if (IsJourneyMode()) EventDispatch::Dispatch(EventDispatch::SetupTopbarJourney);
    topComponent->EnableTouchMenu();
    topComponent->ShowBtnSetting();
}

// Restores the score and counters first, then the board, then the tray, because the closing check
// for a move needs both of the latter in place.
void GameController::ResumeSavedGame(const GameProgressRavo& saved) {
    TrackingUtils::LevelStart("resume");
    TrackingUtils::PlayResume();

    pointsScored = saved.pointsScored;
    remainRevive = saved.remainRevive;
    countGenBlock = saved.countGenBlock;
    countRotate = saved.countRotate;
    countUseRevive = saved.countUseRevive;
    countPutBlockOnBoard = saved.countPutBlockOnBoard;
    countMaxCombo = saved.countMaxCombo;
    countStreakCombo = saved.countStreakCombo;
    timerFinal = saved.timerFinal;

    boardMono->InitBoard(saved.matrix);
    boardMono->DrawBlockBoard();
    BlockList->LoadBlockListData(saved.blockList, saved.blockListIndex);
    UpdatePointsScoredText(false);
    // Forced, unlike the check in StartNewGame: a saved game that comes back without a move ends
    // with no offer of a revive. The journey's target is shown only if play goes on.
    if (!CheckGameOver(true, false) && IsJourneyMode()) ShowJourneyTargetSoon();
}

void GameController::StartNewGame() {
    TrackingUtils::LevelStart("new");
    TrackingUtils::PlayNormal("Play");

    if (IsJourneyMode()) {
        // The level is used without a test because Awake chooses the journey only when
        // IsJourneyLevelChosen has found one.
        boardMono->InitBoardJourney(UserProfileData::Ins().currentJourneyLevel()->LevelData);
        BlockList->LoadBlockListData(JourneyConvertData::GetDataInitBlockList(false));
    } else {
        boardMono->InitBoard();
    }
    boardMono->DrawBlockBoard();
    BlockList->RandomBlocks();
    GlobalServices::AddNumGames(1);
    boardMono->FadeInBoard();
    // An opening that fits nowhere ends the game before it begins.
    if (!CheckGameOver(false, false) && IsJourneyMode()) ShowJourneyTargetSoon();
}

void GameController::ShowJourneyTargetSoon() {
    constexpr float DELAY = 0.3f;

    tween::DelayedCall(this, DELAY, [] { EventDispatch::Dispatch(true, EventDispatch::ShowPanelTargetGem); });
}

// Lets go of whatever holds a piece, first the drag and then the tutorial, before the board and
// tray are emptied; only then are the score, revives and counters set back.
void GameController::ClearDataGame(bool isLose) {
    // Left set, this would make the next ClearGameWhenPause empty the board again, even in the
    // middle of a new level.
    if (JourneyLogicController) JourneyLogicController->isShowingEffectWinJourney = false;
    CancelDrag();
    topComponent->DisableTouchMenu();
    _tutorial->HideEverything();  // its waits hold the tray's piece
    // The flag is inverted on the way: a loss passes false, which keeps the cells in sight.
    boardMono->ClearData(!isLose);
    BlockList->Clear();

    pointsScored = 0;
    remainRevive = GameDefine::MAX_REVIEW_DEFAULT;
    countGenBlock = countRotate = countUseRevive = countPutBlockOnBoard = 0;
    countMaxCombo = countStreakCombo = timerFinal = 0;
    isHightScore = isShowEffectHightScore = isRunningEffect = false;
    Settings().isShowHighScore = false;
    EngineLog::LogI("ClearDataGame Done");
}

void GameController::ResetDataCycleStartEnd() {
    countGenBlockStarEnd = countRotateStarEnd = remainReviveStarEnd = countPutBlockOnBoardStarEnd = 0;
    countMaxComboStarEnd = countStreakComboStarEnd = 0;
    countPutBlockOnBoard = 0;  // the tutorial's drops are not the first game's
}

// A held piece, a state other than Playing, or a restart under way makes this do nothing, so a
// second tap cannot open a second popup.
void GameController::PauseGame() {
    if (objectToDrag || gameState != GameState::Playing || _isRestarting) return;

    gameState = GameState::Pause;
    canvasPause = prefab::Open(prefab::PAUSE)->RequireComponent<CanvasPause>();
    if (topComponent->CanShowDotNoti()) canvasPause->EnableDotNoti();
}

void GameController::HidePopupSetting() {
    // The member is emptied before the popup is told to hide, so a repeated call finds null and
    // does nothing. The game state is not changed here.
    if (const engine::Ref<CanvasPause> popup = std::exchange(canvasPause, {})) popup->HidePanelMain();
}

void GameController::OnApplicationFocus(bool focused) {
    EngineLog::LogI("OnApplicationFocus {}", toolkit::BoolText(focused));
}

// An ad can itself send the app to the background, so the level's end and start are tracked only
// when no ad is showing. A drag is cancelled in both directions, as its touch may never report an
// end.
void GameController::OnApplicationPause(bool paused) {
    EngineLog::LogI("OnApplicationPause {}", toolkit::BoolText(paused));
    CancelDrag();
    if (paused) {
        if (!AdsManager::isShowingAds) TrackingUtils::LevelEnd("pause");
        ClearGameWhenPause();
    } else {
        if (!AdsManager::isShowingAds) TrackingUtils::LevelStart("resume");
        // Cleared only after the test above has read it; the other way round, coming back from an
        // ad would count as a resumed level.
        AdsManager::isShowingAds = false;
        ResetAdBreak();
    }
}

void GameController::ClearGameWhenPause() {
    // A level whose win is still being celebrated is emptied before the save, so that its finished
    // board is not what gets stored.
    if (JourneyLogicController && JourneyLogicController->isShowingEffectWinJourney) ClearDataGame(false);
    SaveMatrixGame();
}

void GameController::SaveMatrixGame() {
    if (!_hasStarted) return;
    EngineLog::LogI("SaveMatrixGame");
    try {
        ProgressData::SaveGameProgressRavo(GameProgressRavo::GetGameProgress(*this));
    } catch (const engine::Error& error) {
        // The game stays in memory, and a full disk must not keep the player from going home.
        EngineLog::LogE("Error SaveMatrixGame: {}", error.what());
    }
}

void GameController::ResetAdBreak() {
    EngineLog::LogI("ResetAdBreak");
    EventDispatch::Dispatch(true, EventDispatch::ResetAdBreak, EventDispatch::StartAdBreak);
}

// Tries to show a banner at once and also listens for the next one to load, in case none is ready
// yet.
void GameController::RequestAds() {
    AdsManager::RequestAdsInGame();
    CheckShowBanner();
    AdsManager::OnBannerAdLoadedEvent.Connect(this, &GameController::OnShowBannerWhenLoaded);
}

void GameController::CheckShowBanner() {
    EngineLog::LogI("OnShowBannerWhenLoaded: not in portal");
    AdsManager::UpdatePositionBanner();
    AdsManager::ShowBanner();
}

void GameController::OnShowBannerWhenLoaded() {
    // Answers one load only: later loads are ignored until RequestAds connects again with the next
    // StartGame.
    AdsManager::OnBannerAdLoadedEvent.Disconnect(this);
    tween::DelayedCall(this, BANNER_DELAY, [this] { CheckShowBanner(); });
}

void GameController::OnAdStarted() {
    EngineLog::LogI("Start Show Ads {}", toolkit::BoolText(AdsManager::IsInterruptToShowAds));
    AdsManager::isShowingAds = true;
    TrackingTime::Instance()->PauseTrackingTimeSession();
    // An older wait must go first. With ads starting at 0 and 50 seconds, the first wait would
    // clear the flag at 60, ten seconds into the second ad; restarted, it runs until 110.
    _interruptReset.Stop();
    _interruptReset = StartRoutine(ResetParameterInterruptToShowAds());
}

// Ends the wait begun in OnAdStarted. isShowingAds is left alone, because the resume branch of
// OnApplicationPause still has to read it.
void GameController::OnAdEnded() {
    AdsManager::IsInterruptToShowAds = false;
    TrackingTime::Instance()->ResumeTrackingTimeSession();
    _interruptReset.Stop();
    EngineLog::LogI("End Show Ads {}", toolkit::BoolText(AdsManager::IsInterruptToShowAds));
}

/// An ad that never reports its end must not hold back the ads on resume for good.
engine::Routine GameController::ResetParameterInterruptToShowAds() {
    constexpr float LONGEST_AD_SECONDS = 60;

    co_await engine::Seconds(LONGEST_AD_SECONDS);
    AdsManager::IsInterruptToShowAds = false;
    EngineLog::LogI("ResetParameterInterruptToShowAds {}", toolkit::BoolText(AdsManager::IsInterruptToShowAds));
}

// The setting is stored before InitGameWithConfig, which reads it back, and the moves are checked
// last, against the changed board.
void GameController::ChangeBlockCenter(bool isHaveDeadBlock) {
    Settings().isHaveDeadBlock = isHaveDeadBlock;
    Settings().Save();
    InitGameWithConfig();
    CheckMovesAfterRuleChange();
}

void GameController::ChangeWinLineDeadBlock(bool isWinLineDeadBlock) {
    Settings().isWinLineDeadBlock = isWinLineDeadBlock;
    Settings().Save();
}

void GameController::ChangeModeRotate(bool isCanRotate) {
    Settings().isCanRotate = isCanRotate;
    Settings().Save();
    EventDispatch::Dispatch(gameMode, EventDispatch::UpdateGamMode);
    CheckMovesAfterRuleChange();
}

/// The pieces in the tray may no longer fit, and no drop is coming to find that out.
void GameController::CheckMovesAfterRuleChange() {
    // Not forced, so a game that the new rule leaves without a move may still be offered a revive.
    if (_hasStarted) CheckGameOver(false, false);
}
