/*
 * Sets up the home scene and keeps the number-pair game's boards between sessions. Awake publishes
 * the instance and the layers, and Start then shows the portal. The controller and the worlds are
 * made when first asked for. Saving and loading split by kind of play: a daily game lives in the
 * record of its day, while other games live in the profile under the controller's key, so
 * SaveBoard and LoadSaveGame have to agree on which of the two applies.
 */
#include "numberpair/flow/game.h"

#include "data/journey_profile_data.h"
#include "data/user_profile_data.h"
#include "engine/engine.h"
#include "events/daily/daily_challenge_save.h"
#include "events/journey/journey_controller.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/in_game_hud_tutorial.h"
#include "services/ads/splash_ad_callback.h"
#include "shell/portal/tab_system.h"
#include "shell/screens/c_screen.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/resources/resource_manager.h"
#include "toolkit/util/game_utils.h"
#include "toolkit/util/screen_utils.h"
#include "toolkit/util/time_utils.h"

namespace {

constexpr float REFERENCE_ASPECT = screen::REFERENCE_WIDTH / screen::REFERENCE_HEIGHT;

}  // namespace

Game::Game(Refs refs) : lastSelectedDate(Mirel::TimeUtils::GetCurrentTime()), _refs(std::move(refs)) {}

// Defined here because the header only declares GameManager, and the unique_ptr needs the complete
// type to delete it.
Game::~Game() = default;

const GemCollector& Game::gemCollector() {
    // The result is a reference, so the empty collector has to outlive the call. It stands in when
    // the current event has no journey data.
    static const GemCollector NO_GEMS;
    const auto journey = JourneyController::GetJourneyLevelData(UserProfileData::Ins().currentJourneyEvent);
    return journey ? journey->journeyAsset.gemSet : NO_GEMS;
}

GameManager& Game::GameManager() {
    if (!_gameManager) {
        // Init registers the states, so it has to run before the controller is handed out. The
        // `::` is needed because inside this class the plain name means this method.
        _gameManager = std::make_unique<::GameManager>();
        _gameManager->Init();
    }
    return *_gameManager;
}

void Game::Awake() {
    constexpr int BUSIEST_BOARD_TWEENS = 1500;

    // numberpair::Manager goes through this pointer, so the controller cannot be reached before
    // Awake has run.
    instance = this;
    uiLayer1 = _refs.assignUiLayer1;
    uiLayer2 = _refs.assignUiLayer2;
    uiLayer3 = _refs.assignUiLayer3;
    tween::Reserve(BUSIEST_BOARD_TWEENS);
    FitCamera();
    screen::Resized().Connect(this, &Game::FitCamera);
    DailyChallengeDataCurrent = DailyChallengeSave::Ins().GetChallengeData(Mirel::TimeUtils::GetCurrentTime());
}

void Game::Start() {
    constexpr float RESUME_ADS_DELAY = 2;

    // The flag is static and outlives this object, so entering the home scene again does not
    // register the factory twice.
    if (!std::exchange(isRegister, true)) CScreen::RegisterScreenFactory();
    UserProfileData::Ins().CheckResetScore();
    GameUtils::SetTargetFrameRate();
    engine::Loop().verticalSync = false;
    CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
    if (!SplashAdCallback::IsEnable) {
        tween::DelayedCall(engine::TheRun(), RESUME_ADS_DELAY, [] { SplashAdCallback::IsEnable = true; });
    }
}

void Game::Update() {
    CScreen::Update(engine::time::Delta());
}

// A taller screen shows more of the world, so that the board keeps its width.
void Game::FitCamera() {
    constexpr float HALF_WIDTH = screen::REFERENCE_HEIGHT / 275;
    // Up to the reference aspect, size times aspect stays at HALF_WIDTH: half the aspect gives
    // twice the size. On a wider screen the divisor stops growing, so the size stays put and the
    // extra width shows more at the sides.
    _refs.gameCamera->SetSize(HALF_WIDTH / std::min(screen::Aspect(), REFERENCE_ASPECT));
}

engine::Ref<engine::Object> Game::GetGameWorld(ScreenType screenType) {
    constexpr float TUTORIAL_RELEASE_SECONDS = 0.3f;

    if (screenType == ScreenType::TutorialGameScreen) {
        if (!_tutorialGameWorld) _tutorialGameWorld = LoadWorld("worlds/GameWorld_Tutorial");
        return _tutorialGameWorld;
    }
    // IsDestroyed normally means that the cached world is gone and has to be loaded again. While
    // the tutorial's page is going, the flag speaks of the tutorial's world instead, so with both
    // flags set the cached world is returned as it is.
    if (!_basicGameWorld || (IsDestroyed && !IsTutorialDestroyed)) _basicGameWorld = LoadWorld("worlds/GameWorld");
    if (IsTutorialDestroyed) {
        // Both flags fall together. If only the tutorial's fell, the next call would take the
        // shared world for a released one and load it again.
        tween::DelayedCall(this, TUTORIAL_RELEASE_SECONDS, [this] { IsDestroyed = IsTutorialDestroyed = false; });
    }
    return _basicGameWorld;
}

engine::Ref<engine::Object> Game::LoadWorld(const char* path) {
    IsDestroyed = false;
    return ResourceManager::Instance()->LoadTemplate(path);
}

void Game::SaveGame() {
    UserProfileData& profile = UserProfileData::Ins();
    profile.CheckResetScore();
    profile.lastLoginDate = Mirel::TimeUtils::GetCurrentTime();

    // The tutorial's board is nobody's game, also once its script has ended.
    const engine::Ref<GameRef> page = GameManager().GetGameRef();
    if (page && !page->InGameHUD.As<InGameHUDTutorial>() && !numberpair::InTutorial()) SaveBoard();

    profile.Save();
    EngineLog::LogI("[Game] Saved");
}

void Game::SaveBoard() {
    UserProfileData& profile = UserProfileData::Ins();
    const ::GameManager& manager = GameManager();

    if (manager.IsDailyMode()) {
        // A day that has ended keeps the record it has; writing the finished board into it would
        // offer that board for resuming.
        if (manager.IsEndGame || !DailyChallengeDataCurrent) return;
        DailyChallengeDataCurrent->Save(manager.GetGameJson(), profile.dailyTargetScore,
                                        GlobalInfo::userInfo().ScoreModeCurrentScore,
                                        profile.GetStageMultiplier(GameMode::Score));
        DailyChallengeSave::Ins().Save();
        return;
    }

    // Noted for an ended game as well; only the board itself depends on IsEndGame.
    profile.lastGamePlay = manager.gamePlay();
    if (manager.IsJourneyMode() && manager.CurrenGameMode == GameMode::Score) {
        JourneyProfileData::Ins().CurLevelStage = profile.GetStage(GameMode::Score);
    }
    if (!manager.IsEndGame) SaveUtils::SaveGame(profile.SaveGameBoard, manager.GetGameplayKey(), manager.GetGameJson());
}

void Game::LoadSaveGame() {
    ::GameManager& manager = GameManager();
    if (!manager.IsDailyMode() || !DailyChallengeDataCurrent) {
        manager.LoadGame(UserProfileData::Ins().GetSaveGamePlay(manager.GetGameplayKey()));
        return;
    }

    DailyChallengeData& day = *DailyChallengeDataCurrent;
    // There are three cases. A new or ended day loads its initial board and is reset. A day under
    // way with readable cells resumes its current board. A day under way without them, as after
    // its board was dropped, loads the initial board but is not reset. With no initial board
    // either, the empty text makes LoadGame deal an opening board.
    const bool startsOver = day.IsEndGame || day.IsNew();
    const auto cells = DailyChallengeData::GetBoardData(day.jDataCurrent);
    const bool resumes = !startsOver && cells && !cells->empty();
    manager.LoadGame((resumes ? day.jDataCurrent : day.jDataInit).value_or(""));
    if (startsOver) day.Reset();
}

void Game::ScaleScreenJourney() {
    constexpr float MATCH = 0.65f, BAR_MARGIN = 0.085f, BACKGROUND_SCALE = 1.15f;

    if (ScreenUtils::ScaleRatio() <= 1) return;
    _refs.canvasScaler->SetMatch(MATCH);
    // A ratio of 1.1 times the reference gives a scale of 1.1 + 0.085 = 1.185.
    TabSystem::Ins()->SetScale(ScreenUtils::GetRatio() / REFERENCE_ASPECT + BAR_MARGIN);
    TabSystem::Ins()->imgBG()->SetScale(BACKGROUND_SCALE);
}

void Game::ScaleNormalScreen() {
    _refs.canvasScaler->SetMatch(std::nullopt);
    TabSystem::Ins()->SetScale(1);
    TabSystem::Ins()->imgBG()->SetScale(1);
}
