// The five states of the number-pair game. A page starts the first, which runs through to picking; a pair or a
// booster leaves that, and comes back to it.
#pragma once

#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "numberpair/flow/states/fsm_base_controller.h"
#include "numberpair/flow/user_info.h"

class GameManager;
class InGameHUD;
class ZqBoardItem;
class ZqGameBoardLogic;
class ZqGameBoardUI;
namespace numberpair {
struct Hint;
}

namespace numberpair {

/// What the states share: the manager, and the page that it is attached to.
class GameState : public IGameState, public engine::Tracked {
public:
    void SetController(IFSMController* controller) override;
    void Refresh() override;

protected:
    ZqGameBoardLogic& Logic() const;
    ZqGameBoardUI& View() const;
    InGameHUD& HUD() const;
    /// No pair is left, but numbers are.
    bool IsStuck() const;
    /// For their first two Adds players are led by a hand; after that, by a prompt when they idle.
    static bool IsLearningBoosters();

    engine::Ref<GameManager> _manager;
    engine::Ref<GameRef> _ref;
};

}  // namespace numberpair

/// Readies the board's view and model for the mode.
class FSMInitGame : public numberpair::GameState {
public:
    void OnBegin(IGameState* lastState) override;
};

/// Loads the saved game, or a new one, and shows it. The tutorial lays out its own board.
class FSMLoadGame : public numberpair::GameState {
public:
    void OnBegin(IGameState* lastState) override;

private:
    void ShowSavedGame();
};

/// Waits for the player to pick two numbers, and notices when the game is lost.
class FSMChooseNumber : public numberpair::GameState {
public:
    using TileRef = engine::Ref<ZqBoardItem>;

    void OnBegin(IGameState* lastState) override;
    void OnEnd(IGameState* nextState) override;
    void OnPause(bool isPause) override;
    void Refresh() override;

private:
    void OnChooseNumber(TileRef it);
    void OnNormalChoose(TileRef it);
    void TryPair(TileRef first, TileRef second);
    void RefusePair(TileRef first, TileRef second);
    tween::Sequence ShakeNumberBetweenTwoItems(TileRef item1st, TileRef item2nd, float duration);
    void HelpWhenStuck();
    void ReleaseAllChoose();
    bool CheckCombinate(TileRef it1, TileRef it2);

    void WatchForLoss();
    engine::Routine WaitToLoseIE(engine::Owner round);

    /// The first pick, while it is selected.
    TileRef _lastChose;
    bool _checkShowHandHint = false;
};

/// Applies Add or Hint, and teaches a new player to press Add when no pair is left.
class FSMUseBooster : public numberpair::GameState {
public:
    void OnBegin(IGameState* lastState) override;

private:
    void UseAdd();
    void PutLessonAway();
    void PlayAdd();
    void FinishAdd();

    void UseHint();
    void MarkHint(const numberpair::Hint& hint);
    void AnswerNoPair();
    void CheckHandHint();
    void NudgeAddButton();
    void ShowHandAdd(Booster booster);
    tween::Sequence DoFadeHandHint();
};

/// Scores a pair, plays it and the lines that it emptied, and decides what follows: a pick, a stage or the win.
class FSMUpdateClassic : public numberpair::GameState {
public:
    void OnBegin(IGameState* lastState) override;

private:
    void AddScore(int points);
    void Resolve();
    void ClassicUpdate();
    /// Tells whether the stage's bonus met the goal.
    bool ClearStage();
    void ShowStageScore();
    void Route(bool isGoalMet);
};
