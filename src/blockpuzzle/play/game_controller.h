#pragma once

#include <optional>
#include <string>
#include <vector>

#include "blockpuzzle/rules/logic/field.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

class Block;
class BlockList;
class Board;
class CanvasPause;
class JourneyLogicController;
class TopComponent;
class TutorialController;
struct GameProgressRavo;

namespace blockpuzzle {
/// Outside the controller, so that the event bus can name it as what "UpdateGamMode" carries.
enum class GameMode { None = -1, Classic = 1, Journey = 2 };
}  // namespace blockpuzzle

/// Runs the block puzzle's scene: it starts or resumes a game, drags the pieces, scores each drop, and leads through
/// pause, revive, game over and restart.
class GameController : public engine::Component {
public:
    using GameMode = blockpuzzle::GameMode;
    enum class GameState { Playing = 0, Pause = 1, GameOver = 2 };

    struct Refs {
        engine::Ref<Board> board;
        engine::Ref<::BlockList> tray;
        engine::Ref<TopComponent> topComponent;
        engine::Ref<TutorialController> tutorial;
        /// The lantern that marks the dead centre.
        engine::Ref<engine::Node> blockCenter;
    };

    explicit GameController(Refs refs);

    /// A dragged piece runs ahead of the finger, so that a thumb reaches the whole board and never hides the piece.
    static constexpr Vec2 DRAG_TRAVEL{1 + GameDefine::OFFSET_TOUCH_BLOCK_X, 1 + GameDefine::OFFSET_TOUCH_MOVE_BLOCK_Y};

    static engine::Ref<GameController> instance;
    static inline GameMode gameMode = GameMode::Classic;
    static inline GameState gameState = GameState::Playing;
    static bool IsJourneyMode() { return gameMode == GameMode::Journey; }
    /// The heading of an ad in the block game, which leads back into it: a journey level is a mode, a classic game
    /// none.
    static std::vector<std::string> AdHeading();

    const engine::Ref<Board> boardMono;
    const engine::Ref<::BlockList> BlockList;
    const engine::Ref<TopComponent> topComponent;
    /// Only in a journey level.
    engine::Ref<::JourneyLogicController> JourneyLogicController;

    int pointsScored = 0;
    int remainRevive = GameDefine::MAX_REVIEW_DEFAULT;
    int NumPlayAgain = 0;
    bool isTutorial = false;
    /// A piece is turning; touches wait.
    bool isRunningEffect = false;
    /// This game has beaten the best score.
    bool isHightScore = false;
    /// The piece in the player's hand, if any.
    engine::Ref<Block> objectToDrag;
    /// The first piece that still fits.
    engine::Ref<Block> blockHint;

    // What analytics count for the game, saved with it...
    int countGenBlock = 0, countRotate = 0, countUseRevive = 0, countPutBlockOnBoard = 0;
    int countMaxCombo = 0, countStreakCombo = 0, timerFinal = 0;
    // ...and from one new level start to its end.
    int countGenBlockStarEnd = 0, countRotateStarEnd = 0, remainReviveStarEnd = 0, countPutBlockOnBoardStarEnd = 0;
    int countMaxComboStarEnd = 0, countStreakComboStarEnd = 0;
    void ResetDataCycleStartEnd();

    /// Resumes the mode's saved game, or starts a new one.
    void StartGame();
    /// Starts a new game in the same scene.
    void RestartGame(bool isNextLevelJourney = false);
    /// Empties the board, the tray and the score. With `isLose` the cells stay in sight.
    void ClearDataGame(bool isLose);
    /// Not paused, over, restarting or turning a piece.
    bool CanPlay() const;
    /// Whether a touch on a piece would lift it now.
    bool TakesTouches() const { return enableTouch && CanPlay(); }

    /// Opens the pause popup, unless a piece is held or the game is not in play.
    void PauseGame();
    void HidePopupSetting();
    /// Saves the game, unless it is the tutorial or a journey level just won.
    void ClearGameWhenPause();
    /// Does nothing before play has started. A file that cannot be written is only logged.
    void SaveMatrixGame();
    void ResetAdBreak();
    void DidEnterBackground() { ResetAdBreak(); }
    void DisableBlockHint();

    void UpdatePointsScoredText(bool animation);
    void UpdateBestScore();
    void UpdateBestScoreText();
    static int GetBestScore();
    void ShowEffectHightScore();

    /// Only looks for a piece that fits, and keeps it in `blockHint`.
    void CheckGameOVer();
    /// Begins the end of the game when no piece fits, and tells whether it did. A forced end offers no revive.
    bool CheckGameOver(bool isForceGameOver, bool isPlaceOnBoard);
    void ShowEffectNoSpaceLeft(bool isForceGameOver);
    bool CheckConditionRevive(bool isCheatRevive) const;
    /// After the no-space banner: the revive offer, or the end.
    void ShowFeatureEndGame(bool isForceGameOver, bool isCheatRevive);
    /// Goes on with the same board after a revive.
    void ContinueGame();
    void GameOver(bool showAds = false);
    void ClickGameOver() { GameOver(false); }

    // The developer's switches.
    void ChangeBlockCenter(bool isHaveDeadBlock);
    void ChangeWinLineDeadBlock(bool isWinLineDeadBlock);
    void ChangeModeRotate(bool isCanRotate);

    void Awake() override;
    void Start() override;
    void Update() override { HandleTouch(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    /// Everything about the drag in progress, so that ending it forgets all of it.
    struct Drag {
        int64_t finger = 0;
        Vec2 touchBeganWorldPos{0};
        Vec2 dragObjectOriginal{0};
        bool isTouchMove = false;
        std::optional<Vec2i> currentTopLeftIndex;
        bool canFill = false;
        blockpuzzle::Clears wouldClear;
    };

    // The scene and the start of play.
    void ListenToEvents();
    void GetConfigGame();
    void InitGameWithConfig();
    void BeginScene();
    void ResumeSavedGame(const GameProgressRavo& saved);
    void StartNewGame();
    void SetUpTopBar();
    void ShowJourneyTargetSoon();

    // Ads.
    void RequestAds();
    void CheckShowBanner();
    void OnShowBannerWhenLoaded();
    void OnAdStarted();
    void OnAdEnded();
    engine::Routine ResetParameterInterruptToShowAds();

    // Touch.
    void HandleTouch();
    void TouchBegan(Vec2 point);
    void TouchMoved(Vec2 point);
    void TouchEnded();
    bool LetsBlockedTouchThrough(Vec2 point);
    void GetFirstTouchBlock(Vec2 point);
    void PreviewDrop();
    void HideAllCanClearHighlights();
    void DropHeldPiece();
    void ReturnHeldPiece();
    void CancelDrag();
    void EndDrag();

    // From a drop to the next game.
    void SelectDragBlock(const engine::Ref<Block>& selectedBlock);
    void OnNewBest() { isShowEffectHightScore = true; }
    void EndAfterInterstitial();
    void EndClassicGame();
    void FinishRestart();
    void OfferRating();
    void CheckMovesAfterRuleChange();

    const engine::Ref<TutorialController> _tutorial;
    const engine::Ref<engine::Node> blockCenter;
    engine::Ref<CanvasPause> canvasPause;

    bool _hasStarted = false;
    bool _isRestarting = false;
    /// A new-best banner waits for the end of the drop.
    bool isShowEffectHightScore = false;
    engine::RoutineHandle _interruptReset;
    tween::Handle _noSpaceNotice;

    Drag _drag;
    bool enableTouch = true;
    int countTouch = 0;
};
