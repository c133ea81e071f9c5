#pragma once

#include <array>
#include <map>
#include <optional>

#include "numberpair/board/view/grid_board_ui.h"
#include "numberpair/board/view/world_list_view.h"
#include "numberpair/board/view/zq_choose_frame.h"
#include "numberpair/board/view/zq_game_animation.h"
#include "toolkit/pool/object_ref.h"

class EngineObjectPooling;
class InGameHUD;
class ZqTutorialController;

namespace numberpair {
class PointingHand;
}
namespace render {
class Particles;
}

/// Shows the number board as pooled tiles on a scrolling list, plays what happens on it, and turns presses into
/// picks. The game decides; this only shows. Its source is split by topic, as the sections below are.
class ZqGameBoardUI : public GridBoardUI<ZqBoardItem, ZqBoardItemObject> {
public:
    using TileRef = numberpair::TileRef;
    using PooledEffect = engine::Ref<ItemWrapper<render::Particles>>;

    struct Refs {
        GridLayout layout;
        engine::Ref<WorldListView> view;
        /// By number.
        SpriteRef numberRef;
        /// Only their count matters: it bounds the colour ids of new cells.
        ColorRef classicNumberColors;
        engine::Template boardItemTemplate, choseFrameTemplate, tildeTemplate, combinePairPar, bushExplodePar;
        engine::Ref<EngineObjectPooling> removeLinePar, bonusPool;
        /// The tutorial's board has none of these four.
        engine::Ref<ui::Label> stageTxt, dailyTargetScoreTxt;
        engine::Ref<engine::Node> dailyGoal;
        engine::Ref<ui::Image> badgeFill;
        /// Only the tutorial's board has one.
        engine::Ref<numberpair::PointingHand> tutorialHand;
    };

    explicit ZqGameBoardUI(Refs refs);

    /// A press that passed every guard.
    engine::Signal<TileRef> OnChooseNumber;
    /// The current pick is to be dropped.
    engine::Signal<> OnReleaseChoosed;
    std::function<bool(TileRef, TileRef)> CombinateChecker;
    /// Drops the subscribers of all three.
    void ClearChooseNumberAction();

    // Tiles

    /// At the start of each game, before any board is set.
    void Init(engine::Ref<::InGameHUD> hud, GameMode mode);
    void UpdateStage(GameMode mode);
    /// Rebuilds every tile, and ends a line removal that is still playing.
    void SetBoard(const numberpair::Grid& data);
    void Clear();

    const Items& Board() const override;
    Items& DynamicBoard() { return _dynamicBoard; }
    engine::Ref<WorldListView> View() const { return _refs.view; }
    engine::Ref<::InGameHUD> InGameHUD() const { return _inGameHUD; }
    const SpriteRef& NumberRef() const { return _refs.numberRef; }
    engine::Ref<ui::Image> badgeFill() const { return _refs.badgeFill; }
    /// The tiles of the lines in view that still have a tile on the board.
    numberpair::Tiles GetAllItemsInView() const;

    /// A tile of the list's extra lines, outside the pool and the board.
    TileRef CreateZqBoardItemWithSpecifiedLine(const ZqBoardItemData& data, const WorldListView::Line& line);
    /// Hands a line's tiles back to the pool or, with `keepFrame`, leaves them there as empty cells.
    void ReleaseBoardLine(int lineIndex, bool keepFrame);
    /// Tells each tile its place in `DynamicBoard`.
    void UpdateItemIndex();
    void SetZqBoardItemVisible(const numberpair::Tiles& items, bool visible);
    void UpdateDisplayOfExtraLines() { _refs.view->SetEnableExtraLines(true); }
    Vec2 GetOneLineItemPostion(int x) const { return {GetItemObjectPosition(x, 0).x, 0}; }
    /// Places below the window, from which new lines can fly in.
    Vec2 GetItemLocalPositionOnLine(int lineCount, const engine::Ref<engine::Node>& line) const;
    Vec2 GetItemPositionOutsideBoard(int lineCount, const engine::Ref<engine::Node>& tile) const;

    // Input

    bool EnableInput() const { return _enableInput; }
    /// Switches both the presses and the scrolling.
    void SetEnableInput(bool enable);
    /// True switches the HUD's drag input *on*.
    void BlockInput(bool active);

    // Frames and hints

    void SetEnableChooseFrame(TileRef it, bool enable, ChooseFrame frameType);
    void ReleaseAllNumberFrame();
    /// `Hint` takes every kind of hint frame.
    void ReleaseAllNumberFrame(ChooseFrame type);
    void UnselectAllTiles();
    void ReleaseAllChosenTile() { OnReleaseChoosed(); }

    /// Drops the pick, frames the two cells and scrolls to the first.
    void EnableHint(ZqBoardItemData it1, ZqBoardItemData it2);
    void DisableHintHighlight();
    /// The two cells of the hint that is shown, or none.
    const numberpair::Cells& hintHighlightTiles() const { return _hintHighlightTiles; }

    /// From the booster the bar grows and stays until `bus::HideHintConnector`; otherwise it flashes once.
    void DrawHintConnector(const ZqBoardItemData& it1, const ZqBoardItemData& it2, bool fromBooster);
    void DestroyExistedHintConnectors();
    /// False for cells that touch.
    static bool CanDrawHintConnector(const ZqBoardItemData& it1, const ZqBoardItemData& it2);

    // Sequences

    /// Plays the clearing of a pair, and calls back early on, while the rest still plays.
    void Combine(TileRef it1, TileRef it2, int score, bool hasLineRemove, engine::Action onComplete);
    /// Spawns the cells' tiles at once, and scrolls to them. With a transition they stay unseen until they are scanned.
    tween::Handle Append(const numberpair::Cells& data, bool withTransition);
    /// The tiles of the last `Append`.
    const numberpair::Tiles& fillItem() const { return _fillItem; }
    /// A wave from left to right.
    tween::Handle DOScan(const numberpair::Tiles& items);

    PooledEffect CreateCombinePairParticle() { return _combinePairParPool.GetFreeObject(); }
    PooledEffect CreateBushExplodeParticle() { return _bushExploseParPool.GetFreeObject(); }
    engine::Ref<ItemWrapper<engine::Object>> CreateRemoveLineParticle();
    /// Plays a burst of these pools at a place in the world after this long, and then hands it back.
    void PlayBurst(PooledEffect burst, Vec2 position, float delay = 0);

    // Line removal

    /// Fades the lines out, slides the rest up and rebuilds the tiles from `boardData`, the board without them.
    /// `GameManager::IsRemovingLine` is set for as long as that takes.
    void RemoveLines(const std::vector<int>& lineIndexes, const std::vector<int>& scores,
                     const numberpair::Grid& boardData);
    /// The lines that move, by index, and those that go (or, when re-adding, come).
    void GetSlideAnimationLines(const std::vector<int>& lineIndexes, std::map<int, LineAnimationData>& outAnimationData,
                                std::vector<LineAnimationData>& outRemoveOrAdd, bool isReadd) const;

    // Tutorial

    /// From now on only the script's cells can be picked. None ends that.
    void StartTutorial(engine::Ref<ZqTutorialController> controller) { _tutorialController = controller; }
    /// Brings a phase's board in, and then starts its first step.
    void SetTutorialBoard(const numberpair::Grid& currentBoard, const numberpair::Grid& tutorialBoard);
    bool IsBoardEmpty() const;
    /// Frames the pair, and points at it if the player hesitates.
    void SetTutorialHint(const ZqBoardItemData& it1, const ZqBoardItemData& it2, int step);
    void DisableTutorialHand();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A tile's pool id, and the kind of frame on it.
    using FrameKey = std::pair<int, ChooseFrame>;

    engine::Ref<ZqBoardItemObject> CreateBoardItemObject() override;
    TileRef CreateZqBoardItem(const ZqBoardItemData& data);
    void PutOnLine(const TileRef& tile, const ZqBoardItemData& data, const WorldListView::Line& line);
    void Dress(const TileRef& tile, const ZqBoardItemData& data);
    void SetupBoardItemEvents(const TileRef& it, bool interactable);
    void ResetBoard();
    void ShowDailyGoal();
    void ForEachTile(const std::function<void(ZqBoardItemObject&)>& visit) const;

    void ChooseNumber(TileRef it);
    bool IsPressOnBoard(const TileRef& it) const;
    bool IsPressRefused(bool isOnBoard) const;
    void FollowLastTutorialPair(Vec2i pick);

    engine::Ref<ZqChooseFrame> GetChooseFrame();
    void ReleaseFrames(const std::function<bool(const FrameKey&)>& matches);
    void SetHintFrames(bool enable);
    void DisableHint(const TileRef& it);
    void HideHintConnectors();

    void ClearTile(const TileRef& tile, size_t index);
    void CreateTildes();
    void SendScoreParticle(Vec2 from);
    void ShowScore(int score, Vec2 at, engine::Action onShown = {});
    void EatGem(const TileRef& tile);
    tween::Handle AnimEatGem(const TileRef& item);
    void BurstAtGemSlot(Vec2 slot, int gem);
    engine::Routine CollectGem(int type, std::function<bool()> anim);
    void SpawnNumber(const numberpair::Cells& data, bool withTransition);

    void ShowRemovalScore(const std::vector<int>& lineIndexes);
    void SlideLines(const std::map<int, LineAnimationData>& lines, numberpair::Grid boardData);
    void EndLineRemoval();
    ZqGameAnimation::PooledSprite CreateAnimationNumber(int number);
    ZqGameAnimation::PooledSprite CreateAnimationWood(int number, numberpair::TileType type);

    tween::Handle DropBoard(const numberpair::Grid& currentBoard);

    Refs _refs;
    engine::Ref<::InGameHUD> _inGameHUD;
    GameMode _mode = GameMode::Classic;
    bool _enableInput = true;
    bool _areTilesBlocked = false;

    Pooling<ZqBoardItem> _numberPool;
    Pooling<ZqChooseFrame> _chooseFramePool;
    Pooling<ItemWrapper<render::Particles>> _combinePairParPool, _bushExploseParPool;
    Pooling<ItemWrapper<render::SpriteRenderer>> _animationNumberPool, _animationWoodPool;

    Items _dynamicBoard;
    /// The pooled tiles of each line object.
    std::unordered_map<engine::Ref<engine::Object>, numberpair::Tiles> _activedItems;
    std::vector<std::unique_ptr<ZqBoardItem>> _extraItems;
    numberpair::Tiles _fillItem;

    std::map<FrameKey, engine::Ref<ZqChooseFrame>> _chooseFrames;
    numberpair::Cells _hintHighlightTiles;
    std::array<engine::Ref<engine::Object>, 2> _tildes;
    std::vector<engine::Ref<engine::Node>> _listGemEffect;
    /// Owns the steps of the line removal that is playing.
    std::optional<engine::Tracked> _lineRemoval;

    engine::Ref<ZqTutorialController> _tutorialController;
    std::optional<Vec2i> _lastPairFirstItem;
    tween::Handle _delayHand;
};
