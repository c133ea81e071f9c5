/*
 * Scores a matched pair and carries the round on to the next pick, a new stage or the win. OnBegin
 * books the pair's points and starts its animation, whose callback enters Resolve. Resolve scores
 * the emptied lines, asks whether the goal is met and hands the answer to Route, at once or after
 * a pause. Points have to be booked before the checks that follow them, and the manager's pair,
 * distance and RemoveLines have to be set before this state begins.
 */
#include "data/user_profile_data.h"
#include "engine/ui/label.h"
#include "numberpair/board/game_mode_names.h"
#include "numberpair/board/view/zq_game_board_ui.h"
#include "numberpair/flow/game_manager.h"
#include "numberpair/flow/global_info.h"
#include "numberpair/flow/hud/in_game_hud.h"
#include "numberpair/flow/states/game_states.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_utils.h"
#include "shell/dialogs/dialog_manager.h"
#include "toolkit/log/engine_log.h"

using numberpair::InTutorial;

void FSMUpdateClassic::OnBegin(IGameState*) {
    EngineLog::LogI("[GameState]  FSMUpdateClassic OnBegin");
    // A wrong pair earns nothing and plays nothing here. The return keeps the scoring below from
    // running after the transition.
    if (_manager->CombineResult == NumberCombineResult::WRONG_COMBINE) {
        _manager->DoTransition(Zq_GameState::ChooseNumber);
        return;
    }

    const int score = _ref->GameProgress.OnCombinate(_manager->CurrenGameMode, _manager->distanceType);
    AddScore(score);
    if (InTutorial()) View().DisableTutorialHand();

    const auto& [first, second] = _manager->CombinateItems;
    // The animation can end after its round has. The copied handle lets the callback drop out
    // then, instead of resolving this pair on a later board.
    View().Combine(first, second, score, !_manager->RemoveLines.empty(), [this, round = _manager->Round()] {
        if (round.IsAlive()) Resolve();
    });
}

void FSMUpdateClassic::AddScore(int points) {
    const GameMode mode = _manager->CurrenGameMode;
    GlobalInfo::AddScore(*_manager, points);

    // A progress bar waits for the sparks that fly to it from the pair.
    const bool hasBar = mode == GameMode::Block || (mode == GameMode::Score && !_manager->IsDailyMode());
    // A daily Score round updates the HUD here, an ordinary Score round leaves that to the sparks,
    // and a journey is left out in whatever mode.
    if (!hasBar && !_manager->IsJourneyMode()) HUD().UpdateScoreIngame(mode);
}

void FSMUpdateClassic::Resolve() {
    constexpr float LINE_PAUSE = 0.14f, TUTORIAL_LINE_PAUSE = 0.5f;

    const bool emptiedLines = !_manager->RemoveLines.empty();
    // Lines are scored first, so that their points count in the win check below.
    if (emptiedLines) ClassicUpdate();

    bool isGoalMet = _manager->IsWinCurrentMode();
    const bool isClear = Logic().IsClearStage();
    if (isGoalMet) {
        EngineLog::LogI("Flow: Is endgame = true");
    } else if (isClear && !InTutorial()) {
        // Reached only while the goal is still open: a pair that wins and empties the board at
        // once gets no stage bonus.
        isGoalMet = ClearStage();
    }

    if (isGoalMet) {
        EngineLog::LogI("Flow: Is endgame 2 = true");
        _manager->SetEndGame();
        // AddScore may have left the label waiting for the sparks, so a win brings it up to date.
        HUD().UpdateScoreIngame(_manager->CurrenGameMode);
        DialogManager::Instance()->HideDialog(DialogManager::DialogType::Setting);
        if (_manager->IsJourneyMode()) TrackingUtils::WinJourney();
    }

    if (isGoalMet || emptiedLines || isClear) {
        // The answer is captured by value, so what was decided above still holds when the pause
        // ends. A pair that emptied nothing takes the other branch and waits for nothing.
        tween::DelayedCall(_manager->Round(), InTutorial() ? TUTORIAL_LINE_PAUSE : LINE_PAUSE,
                           [this, isGoalMet] { Route(isGoalMet); });
    } else {
        Route(false);
    }
}

void FSMUpdateClassic::ClassicUpdate() {
    const std::vector<int>& lines = _manager->RemoveLines;
    const int lineScore = _ref->GameProgress.OnLineRemove(_manager->CurrenGameMode);
    // OnLineRemove gives the points of one line. At 10 points, two lines add 20 to the total,
    // while the view gets 10 and 10 to show at each line.
    AddScore(lineScore * static_cast<int>(lines.size()));
    View().RemoveLines(lines, std::vector(lines.size(), lineScore), Logic().Board());
}

bool FSMUpdateClassic::ClearStage() {
    constexpr float GEM_STAGE_PAUSE = 1.5f;

    UserProfileData& profile = UserProfileData::Ins();
    const GameMode mode = _manager->CurrenGameMode;
    const int stageScore = profile.GetStageScore(mode);

    numberpair::BlockTouches(true);
    if (mode == GameMode::Score || mode == GameMode::Block) GlobalInfo::AddScore(*_manager, stageScore);
    _manager->AddSumScore(stageScore);
    HUD().UpdateScoreIngame(mode);
    ShowStageScore();
    // The bonus has to be in before this test. A win returns here, so no next stage is laid out
    // under it.
    if (_manager->IsWinCurrentMode()) return true;

    if (mode == GameMode::Gem) {
        // Resolve goes on to Route after 0.14 seconds, so ChooseNumber has already begun when the
        // next stage arrives.
        tween::DelayedCall(_manager->Round(), GEM_STAGE_PAUSE, [this, stageScore] { _manager->NextStage(stageScore); });
        return false;
    }

    const bool isFreePlay = _manager->gamePlay() == GamePlay::None;
    // The && keeps the flag untouched outside free play. In free play the first cleared stage logs
    // the event and clears the flag, so later ones are silent.
    if (isFreePlay && std::exchange(profile.IsNeedTrackFirstWinStage, false)) {
        FirebaseAnalyticsController::LogEvent("classic_first_winstage");
    }
    _manager->NextStage(isFreePlay ? stageScore : 0);
    return mode == GameMode::Score && Logic().IsWinScore();
}

void FSMUpdateClassic::ShowStageScore() {
    EngineLog::LogI("Clear stage GameMode={}", numberpair::NameOf(_manager->CurrenGameMode));
    const auto label = HUD().SetupScoreAnimationPool();
    const Vec2 start = HUD().Position();
    const tween::Handle rise =
        ZqGameAnimation::ZqScoreAnimation(label->Obj, _manager->sumScore, start, start + Vec2(0, 1));
    // A tween that is not running would not reach OnComplete, so the label goes back to its pool
    // here.
    if (!rise.IsActive()) {
        label->GetBackPool();
        return;
    }
    rise.OnComplete(label, [this, label] {
        label->GetBackPool();
        _manager->sumScore = 0;
    });
}

void FSMUpdateClassic::Route(bool isGoalMet) {
    _manager->CompleteTutorialStep();
    if (isGoalMet && !InTutorial() && !_manager->isEndPlaying) {
        if (_manager->CurrenGameMode == GameMode::Gem) {
            _manager->WinGame();
        } else {
            _manager->WinScoreMode();
        }
    }
    // Winning does not replace this transition: the state returns to picking either way.
    _manager->DoTransition(Zq_GameState::ChooseNumber);
}
