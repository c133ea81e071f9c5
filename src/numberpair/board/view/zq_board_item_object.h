// One tile of the number board: the component that shows it, and the handle that the board's pool hands out.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "numberpair/board/model/zq_board_item_data.h"
#include "toolkit/pool/pooling.h"

class ColliderEventTrigger;
class ZqGameBoardUI;
struct GemCollector;

/// Shows a cell: its number on a wooden block or a gem, a faded number once cleared, or an obstacle.
class ZqBoardItemObject : public engine::Component {
public:
    using TileType = numberpair::TileType;
    using Renderer = engine::Ref<render::SpriteRenderer>;

    static constexpr Color NUMBER_COLOR_NORMAL = Color::Hex(0x581908);
    static constexpr Color NUMBER_COLOR_COMBINED = Color::Hex(0x703c1e);
    static constexpr Vec2 POS_TEXT_NUMBER{-0.02f, 0.04f};

    struct Refs {
        /// Carries the number and its block, and bounces with them.
        engine::Ref<render::SortingGroup> holder;
        Renderer numberRenderer, woodBlock, gemBlock, gemSelectBorder, tileClearHighlight;
        engine::Ref<ColliderEventTrigger> pointerEvents;
        engine::Template hintConnector;
    };

    explicit ZqBoardItemObject(Refs refs);

    /// The bars of the connector that starts here. The second is for a pair around a line's end.
    Renderer firstHintConnector, secondHintConnector;

    void Init(engine::Ref<ZqGameBoardUI> board, int number, bool bVisible, TileType type, float numAlpha,
              Color numColor, bool isActive, int typeSuffix, Color blockColor);
    /// Drops the press handlers and whatever was still moving, for the pool.
    void Release();

    int Number() const { return _number; }
    /// The cell is still on the board. Not to be confused with the object's switch, `IsActive`.
    bool isActive() const { return _isActive; }
    TileType tileType() const { return _tileType; }
    int tileTypeSuffix() const { return _tileTypeSuffix; }
    bool IsGem() const { return _tileType == TileType::Gem; }
    bool IsBlock() const { return _tileType == TileType::Block; }

    static const GemCollector& GemImages();
    Renderer NumberRenderer() const { return _refs.numberRenderer; }
    /// What the number stands on: the gem of a Gem tile, else the wood.
    Renderer WoodBlock() const { return IsGem() ? _refs.gemBlock : _refs.woodBlock; }
    Renderer GemBlock() const { return _refs.gemBlock; }
    Renderer tileClearHighlight() const { return _refs.tileClearHighlight; }
    engine::Ref<ColliderEventTrigger> PointerEvents() const { return _refs.pointerEvents; }
    const engine::Template& hintConnector() const { return _refs.hintConnector; }

    // The look

    void SetBoard(engine::Ref<ZqGameBoardUI> board) { _board = board; }
    void SetValue(int number);
    void SetTileType(TileType type);
    /// Takes the gem's pictures from the journey's set.
    void SetSprite();
    /// Shows or hides the number with its block.
    void SetNumberVisible(bool visible);
    void SetNumberColor(Color color);
    /// Keeps the number's alpha.
    void UpdateColorNumberRender(Color color);
    /// Brings the block and the collider back in line with the tile's state. The number keeps its alpha.
    void SetNumberAlpha(float alpha);
    void SetOakPlankShades(Color color);
    /// Of the number and the gem.
    void SetOpacity(float alpha);
    void SetTileOnTop(bool onTop, int order) { SetSortingOrder(onTop ? order : RESTING_ORDER); }
    void SetSortingOrder(int order);

    // Play

    void SetSelect(bool selected);
    tween::Handle ScaleBounceNumber();
    /// Grows from nothing after this long.
    void PopIn(float delay);
    /// The tile was paired: it takes no more presses.
    void OnCombined();
    /// Leaves only the faded number.
    void SwitchToCombinedState();

    /// An obstacle never takes a press, whatever these say.
    void SetInteractable(bool interactable);
    void SetEnableInput(bool enabled);
    /// Only for a tile that is still on the board.
    void SetInputBlock(bool blocked);

    /// Fades the connector out.
    void HideHintConnector();
    void DestroyHintConnector();

private:
    static constexpr int RESTING_ORDER = 1;

    void ShowBlock(bool shown);
    void DressAsGem();
    void DressAsBlock();
    void DressAsNumber();
    void StopBouncing();

    Refs _refs;
    engine::Ref<ZqGameBoardUI> _board;
    int _number = 0;
    bool _isActive = false;
    TileType _tileType = TileType::Undefined;
    int _tileTypeSuffix = -1;
    /// Which of the wooden blocks this tile wears, for life.
    int _numTextureRand = 0;
    tween::Handle _bounceScaleTween;
};

/// A pooled handle of a tile of type `T`, with the tile's place on the board.
template <class T>
class BoardItem : public engine::Tracked, public IPoolable {
public:
    int x = 0;
    int y = 0;
    engine::Ref<T> obj;

    engine::Ref<T> GetObject() const { return obj; }
    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void Release() override {
        if (obj) obj->SetActive(false);
    }
    virtual void GetBackPool() = 0;

private:
    int _id = 0;
};

class ZqBoardItem : public BoardItem<ZqBoardItemObject> {
public:
    void Release() override;
    void SetPooling(engine::Ref<engine::Tracked> pool) override { _pool = pool.As<Pooling<ZqBoardItem>>(); }
    void GetBackPool() override { _pool->GetBack(this); }

private:
    engine::Ref<Pooling<ZqBoardItem>> _pool;
};

namespace numberpair {

using TileRef = engine::Ref<ZqBoardItem>;
using Tiles = std::vector<TileRef>;

}  // namespace numberpair
