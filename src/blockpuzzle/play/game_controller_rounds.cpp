// From a drop to the next game: score, the no-move test, revive, game over and restart.

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/play/hud/top_component.h"
#include "blockpuzzle/play/popups/canvas_game_over.h"
#include "blockpuzzle/play/popups/prefabs.h"
#include "blockpuzzle/play/services/global_services.h"
#include "blockpuzzle/play/tutorial/tutorial_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_convert_data.h"
#include "events/journey/journey_data.h"
#include "events/journey/play/journey_logic_controller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

namespace prefab = blockpuzzle::prefab;

namespace {

// A player is asked for a rating after a game this good, or on playing again this often.
constexpr int RATING_SCORE = 3000, RATING_PLAY_AGAIN = 4;

GameData& Settings() {
    return GameData::GetSharedGamedata();
}

}  // namespace

void GameController::SelectDragBlock(const engine::Ref<Block>& selectedBlock) {
    constexpr float LESSON_PAUSE = 1;

    const Board::DropScore drop = boardMono->SetSelectedBlock(*selectedBlock);
    SoundManager::Play(SoundManager::SOUND_BLOCK_FIT);
    if (isTutorial) {
        tween::DelayedCall(this, LESSON_PAUSE, [this] { _tutorial->Advance(); });
        return;
    }

    pointsScored = blockpuzzle::AddPoints(pointsScored, drop.points);
    BlockList->RemoveBlock(selectedBlock);
    if (drop.clearedPoints > 0) pointsScored = blockpuzzle::AddPoints(pointsScored, boardMono->CheckClearBoard());
    UpdatePointsScoredText(true);
}

void GameController::UpdatePointsScoredText(bool animation) {
    UpdateBestScore();
    topComponent->UpdateScore(pointsScored, GetBestScore(), animation);
}

int GameController::GetBestScore() {
    return Settings().bestScored;
}

void GameController::UpdateBestScoreText() {
    topComponent->UpdateBestScore(GetBestScore());
}

void GameController::UpdateBestScore() {
    GameData& settings = Settings();
    EngineLog::LogI("UpdateBestScore {} {}", pointsScored, settings.bestScored);
    if (settings.bestScored >= pointsScored) return;

    TrackingUtils::TrackingUAScore(pointsScored);
    settings.bestScored = pointsScored;
    settings.Save();

    // Once a game, and not in the very first one, where every point is a record.
    if (!isHightScore && settings.amountGameOver > 0 && !settings.isShowHighScore) {
        settings.isShowHighScore = true;
        EventDispatch::Dispatch(true, EventDispatch::GameHightScore);
    }
    isHightScore = true;
}

void GameController::ShowEffectHightScore() {
    EventDispatch::Dispatch(InfoEffect({}, {0, 0}, TYPE_WIN::HighScore, -1, -1), EventDispatch::ShowEffectHightScore);
}

void GameController::CheckGameOVer() {
    blockHint = boardMono->CheckGameOver();
}

bool GameController::CheckGameOver(bool isForceGameOver, bool isPlaceOnBoard) {
    EngineLog::LogI("CheckGameOver {} {}", toolkit::BoolText(isForceGameOver), toolkit::BoolText(isPlaceOnBoard));
    if (gameState != GameState::Playing || isTutorial) return false;

    CheckGameOVer();
    if (!blockHint) {
        ShowEffectNoSpaceLeft(isForceGameOver);
        return true;
    }
    // Told at the end of a drop. A record set by the drop that left no move waits for the revived game's first one,
    // and goes with the game if there is none.
    if (isPlaceOnBoard && std::exchange(isShowEffectHightScore, false)) ShowEffectHightScore();
    if (isPlaceOnBoard && gameMode == GameMode::Classic) EventDispatch::Dispatch(true, EventDispatch::ShowAdBreak);
    return false;
}

void GameController::ShowEffectNoSpaceLeft(bool isForceGameOver) {
    constexpr float BANNER_DELAY = 0.5f;

    EngineLog::LogI("ShowEffectNoSpaceLeft {}", toolkit::BoolText(isForceGameOver));
    gameState = GameState::GameOver;
    _noSpaceNotice.Kill();
    _noSpaceNotice = tween::DelayedCall(this, BANNER_DELAY, [isForceGameOver] {
        EventDispatch::Dispatch(isForceGameOver, EventDispatch::ShowNoSpaceLeft);
    });
    // A board that may yet be revived stays as it is.
    if (isForceGameOver || !CheckConditionRevive(false)) boardMono->FadeOutBoardGameOver();
}

bool GameController::CheckConditionRevive(bool isCheatRevive) const {
    EngineLog::LogI("CheckConditionRevive");
    if (gameMode == GameMode::None) return false;
    if (isCheatRevive) return true;
    if (remainRevive < 1) return false;
    return IsJourneyMode() ? ::JourneyLogicController::CanRevive() : pointsScored >= GameDefine::SCORE_SHOW_REVIVE;
}

void GameController::ShowFeatureEndGame(bool isForceGameOver, bool isCheatRevive) {
    EngineLog::LogI("ShowFeatureEndGame {} {}", remainRevive, toolkit::BoolText(isForceGameOver));
    gameState = GameState::Pause;
    EventDispatch::Dispatch(true, EventDispatch::ResetAdBreak);

    if (!isForceGameOver && CheckConditionRevive(isCheatRevive)) {
        remainRevive = std::max(remainRevive - 1, 0);  // an offer counts whether or not it is taken
        TrackingUtils::CountRevive();
        prefab::Open(prefab::REVIVE);
    } else if (isForceGameOver && AdsManager::IsInterstitialLoaded()) {
        EndAfterInterstitial();
    } else {
        GameOver(false);
    }
}

/// Leaving a lost game and coming back does not get a player past its ad.
void GameController::EndAfterInterstitial() {
    const auto end = [this](bool /*wasShown*/) {
        EventDispatch::Dispatch(true, EventDispatch::ResetMusicGameAfterPause);
        GameOver(false);
    };
    FirebaseAnalyticsController::LogCrashEvent("Forcing the end-of-game interstitial");
    AdsManager::ForceShowInterstitial(this, end, "int_end", AdHeading());
    FirebaseAnalyticsController::LogCrashEvent("The end-of-game interstitial was requested");
}

void GameController::ContinueGame() {
    EventDispatch::Dispatch(true, EventDispatch::StartAdBreak);
    gameState = GameState::Playing;
    BlockList->ReplaceBlockToContinue();
    CheckGameOver(false, false);
}

void GameController::GameOver(bool /*showAds*/) {
    EngineLog::LogI("GameOver ");
    TrackingUtils::LevelEnd("fail");
    HidePopupSetting();
    EventDispatch::Dispatch(true, EventDispatch::ResetAdBreak);
    gameState = GameState::GameOver;

    if (JourneyLogicController) {
        JourneyLogicController->GameOver();
    } else {
        EndClassicGame();
    }
}

void GameController::EndClassicGame() {
    GameData& settings = Settings();
    settings.amountGameOver = blockpuzzle::AddPoints(settings.amountGameOver, 1);
    settings.isShowHighScore = false;
    if (pointsScored >= RATING_SCORE) settings.CanShowRating = true;
    settings.Save();
    UpdateBestScore();
    EngineLog::LogI("pointsScored {}", pointsScored);

    const auto result = prefab::Open(prefab::GAME_OVER)->RequireComponent<CanvasGameOver>();
    result->pointsScored = pointsScored;
    result->isBestScore = isHightScore;
    ClearDataGame(false);
}

void GameController::RestartGame(bool isNextLevelJourney) {
    TrackingUtils::LevelStart("new");
    for (const engine::Ref<CanvasGame>& popup : engine::FindComponents<CanvasGame>()) popup->HidePanelMain();
    _noSpaceNotice.Kill();
    _isRestarting = true;
    ClearDataGame(false);
    topComponent->EnableTouchMenu();

    if (IsJourneyMode()) {
        BlockList->LoadBlockListData(JourneyConvertData::GetDataInitBlockList(!isNextLevelJourney));
        EventDispatch::Dispatch(EventDispatch::SetupTopbarJourney);
        ShowJourneyTargetSoon();
    } else {
        // The layout shows only once the wave has passed, but the tray is dealt now: for the board it will be played
        // on, or it may not go onto the layout whole.
        GameConfig::IsRandomBlockAfterRestart() ? boardMono->ChooseRestartLayout() : boardMono->ClearBoardMatrix();
        BlockList->Reset(boardMono->FieldAfterDrawing());
        EventDispatch::Dispatch(true, EventDispatch::StopEffectHeart);
        UpdatePointsScoredText(false);
        UpdateBestScoreText();
    }
    boardMono->FadeInBoard([this] { FinishRestart(); });
}

void GameController::FinishRestart() {
    _isRestarting = false;
    gameState = GameState::Playing;
    GlobalServices::AddNumGames(1);
    if (IsJourneyMode()) {
        boardMono->RestartJourney(UserProfileData::Ins().currentJourneyLevel()->LevelData);
    } else {
        boardMono->DrawBlockBoard();  // the layout chosen as the restart began, if any
    }
    EventDispatch::Dispatch(true, EventDispatch::StartAdBreak);

    // A tray that has no move on the board it finds ends the game now, not at the player's first touch.
    if (!CheckGameOver(false, false)) OfferRating();
    Settings().Save();
}

void GameController::OfferRating() {
    GameData& settings = Settings();
    if (NumPlayAgain == RATING_PLAY_AGAIN) settings.CanShowRating = true;
    if (!settings.CanShowRating || !settings.IsNotShowRatingYet()) return;

    gameState = GameState::Pause;
    prefab::Open(prefab::RATING);
    settings.DateRating = GameData::Today();
}
