// The controller of the number-pair game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/board/model/zq_board_item_data.h"
#include "numberpair/board/model/zq_tutorial_controller.h"
#include "numberpair/flow/game_ref.h"
#include "numberpair/flow/score_type.h"
#include "numberpair/flow/states/fsm_base_controller.h"
#include "numberpair/flow/user_info.h"

class ZqBoardItem;

enum class Zq_GameState { InitGame = 0, LoadGame = 1, ChooseNumber = 2, UseBooster = 3, ClassicUpdate = 4 };

/// Drives the game of the attached page through five states, on touches, on the ends of animations and on boosters,
/// with no work in between. It also knows how a stage and a game end, how the next begins, and how the tutorial runs.
class GameManager : public FSMBaseController, public engine::Tracked {
public:
    /// A game page has been entered and not left.
    bool IsGamePlaying = false;
    GameMode CurrenGameMode = GameMode::Classic;
    /// The game was resumed from the portal, so it opens without its goal panel.
    bool isContinue = false;
    /// Lost or won: the board is no longer stored.
    bool IsEndGame = false;
    /// The celebration of a win has begun.
    bool isEndPlaying = false;
    bool IsRemovingLine = false;
    bool showingHintConnector = false;
    /// Being applied; no picks meanwhile.
    Booster CurrentBooster = Booster::None;
    /// The longest period whose best score fell in this game.
    ScoreType BestScoreType = ScoreType::None;
    /// What the floating score shows when lines go or the stage is clear.
    int sumScore = 0;

    // The last pair.
    NumberCombineResult CombineResult = NumberCombineResult::WRONG_COMBINE;
    std::array<engine::Ref<ZqBoardItem>, 2> CombinateItems;
    Distance distanceType = Distance::None;
    std::vector<int> RemoveLines;

    /// None outside the tutorial.
    engine::Ref<ZqTutorialController> TutorialController;

    // The machine

    void Init() override;
    using FSMBaseController::DoTransition;
    void DoTransition(Zq_GameState state) { DoTransition(static_cast<int>(state)); }
    bool IsInState(Zq_GameState state) const;
    void UseBooster(Booster type);

    /// The owner of whatever waits on the board in play. It ends when a board is loaded or the page goes, so that
    /// nothing left over from one game acts on the next.
    engine::Owner Round() const { return _round.get(); }
    void BeginRound();

    // The attached page

    engine::Ref<GameRef> GetData() const override { return _ref; }
    engine::Ref<GameRef> GetGameRef() const { return _ref; }
    void SetGameRef(engine::Ref<GameRef> gRef) { _ref = std::move(gRef); }
    void ReleaseCurrentGame();
    bool EnableInput() const;
    void SetEnableInput(bool enable);

    // The game in play

    void SetGameMode(GameMode mode) { CurrenGameMode = mode; }
    GamePlay gamePlay() const { return _gamePlay; }
    void SetGamePlay(GamePlay play);
    bool IsDailyMode() const { return CurrenGameMode == GameMode::Score && _gamePlay == GamePlay::Daily; }
    bool IsJourneyMode() const { return _gamePlay == GamePlay::Journey; }
    /// The score that wins this Block or Score game.
    int TargetScore() const;
    bool IsWinCurrentMode() const;
    bool IsClearStage() const;

    /// The next Hint costs a hint and marks a new pair. The tutorial cannot change this.
    bool canGetNewHint() const { return _canGetNewHint; }
    void SetCanGetNewHint(bool can);

    int GetSumScore() const { return sumScore; }
    void SetSumScore(int value) { sumScore = value; }
    /// Gem mode and the tutorial have no score.
    void AddSumScore(int value);
    /// Tells the player of the longest period whose best score has just fallen.
    void CheckShowBestScore();

    std::string GetGameplayKey() const override;
    std::string GetGameJson() const override;
    /// A text that is no saved game gives an opening board.
    void LoadGame(const std::string& json) override;

    // Endings and beginnings

    void NextStage(int stageScore);
    void SetEndGame();
    /// Of a Block or Score game.
    void WinScoreMode();
    /// Of a Gem game.
    void WinGame();
    /// Ends a lost game with the game-over dialog.
    void CheckPopupLoseDialogue();

    void RestartGame() { OnRestart(); }
    void OnRestart();
    void OnNextLevel();
    /// Throws away the stored and the running game of this mode and kind of play.
    void ResetGameParams();
    void ResetContinue();
    void TurnOffGameplay();
    /// The way home: releases the game page, forgets how it was being played, and shows the portal, on the tab
    /// of this name or else on that of its own choosing.
    void LeaveGame(std::string_view tab = {});

    // The tutorial

    void PlayTutorial() { OnPlayTutorial(); }
    void OnPlayTutorial();
    void StartTutorial(engine::Ref<ZqTutorialController> tutorialController);
    /// Tells a running tutorial that the player has done what its step asked.
    void CompleteTutorialStep();
    void SkipTutorial();
    void ClickBtnContinueTutorial();
    void ClickBtnRestart();
    void MarkTutorialComplete();

private:
    /// False when the stage's bonus wins the game instead.
    bool ScoreClearedStage(int stageScore);
    void DealNextStage();
    void StopForWin();
    void ShowGemWinDialog();
    void AdvanceJourneySprites();
    void DropDailyBoard();
    void RefreshHUD();
    void ApplySupportRestore();
    GameMode EnterNextJourneyLevel();

    void OnPhaseChange(const TutorialPhase& curPhase);
    void OnTutorialPair(const TutorialPhase::Step& pair, const TutorialMessage& msg);
    void OnTutorialAction(const std::string& actionName, const TutorialMessage& msg);
    void OnCompleteOne();
    void OnTutorialComplete();
    void SetStepInGame(int current);
    void LeaveTutorial(const char* trackingEvent);

    engine::Ref<GameRef> _ref;
    std::unique_ptr<engine::Tracked> _round = std::make_unique<engine::Tracked>();
    GamePlay _gamePlay = GamePlay::None;
    bool _canGetNewHint = true;
    tween::Handle _hintInterval;
};

namespace numberpair {

/// The home scene's `GameManager`. Throws `engine::Error` in any other scene.
GameManager& Manager();

/// Raises or lowers the blocker over the game's touches.
void BlockTouches(bool block);

/// The modes that a number-pair game of this kind of play is, as the heading of an ad on the way into it.
std::vector<std::string> HeadingOf(GamePlay play);

inline bool InTutorial() {
    return ZqTutorialController::IsTutorialPlaying;
}

}  // namespace numberpair
