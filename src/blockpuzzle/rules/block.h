#pragma once

#include <optional>

#include "blockpuzzle/rules/block_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace input {
class Collider;
}
namespace render {
class Particles;
}
namespace ui {
class Button;
}

/// A piece: a small matrix of cells in one colour, one of which may carry a journey gem. The tray makes it, the
/// controller drags it, and the board takes its cells.
class Block : public engine::Component {
public:
    struct Refs {
        engine::Template tileTemplate;
        engine::Ref<input::Collider> collider;
        engine::Ref<render::Particles> particleAppear;
        engine::Ref<engine::Node> objLight;
    };

    explicit Block(Refs refs) : _refs(std::move(refs)) {}

    int shapeIndex = 0;  ///< the colour
    int GemType = blockpuzzle::NO_GEM;
    /// The shape as it is turned now, and the cell at each of its places. The two always turn together.
    blockpuzzle::Shape renderMatrix;
    blockpuzzle::Grid<engine::Ref<Tile>> matrix;
    int rotateDegree = 0;
    render::Sprite currentSprite;

    // Its home in the tray.
    int slot = 0;
    Vec2 posInBlockList{0};
    Vec2 originScale{1};
    engine::Ref<ui::Button> rotateButton;

    /// While dragged: the board cell under its top left corner.
    Vec2i topLeftIndex{-1};

    /// Builds the piece, once. With no shape it draws one, with its colour, from the pool.
    void RandomBlock(std::optional<blockpuzzle::Shape> shapeMatrix, int colorIdx, int gemType);

    /// The shape without its gem mark.
    blockpuzzle::Shape GetMatrix() const;
    blockpuzzle::Footprint GetFootprint() const { return blockpuzzle::Footprint::Of(renderMatrix); }
    Vec2i getMatrixSize() const { return renderMatrix.Size(); }
    /// The table shape that it equals as it is turned now, or 0.
    blockpuzzle::ShapeId GetId() const;
    /// The number of its cells.
    int getPointScore() const;
    /// In world units, at full scale.
    engine::Box getTopLeftTileRect() const;
    const render::Sprite& GetSpOfBlock() const { return currentSprite; }
    /// This colour, or the deck's next that no piece of the tray has.
    static int UpdateLogicBlockNotSameColor(int indexRandom);

    /// False for a filled square.
    bool CheckBlockCanRotate() const;
    /// Turns the matrices a quarter turn clockwise, and answers the new angle.
    int RotateBy90();
    /// The same with its animation, at whose end the controller takes touches again.
    void RotateBlock();

    void InitScale(Vec2 scale);
    /// Lifts the piece clear of the finger, to the board's lower edge.
    void SetPositionFirstTouch();
    void EnableTouch();
    void DisableTouch();
    bool IsTouchable() const;

    void Disable();
    void Blur();
    void SetChildDragStateStartTouch();
    /// After a drop that fits, and after one that does not.
    void SetChildNormalStateEndTouch();
    void SetChildNormalStateEndTouchNotFix();

    /// Marks its cells that are held over these cells of the board: the lines and rings that a drop would clear.
    void ShowHighLight(blockpuzzle::Cells boardCells);
    void HideHighLight();

    void RunAnimationBlockTutorial();
    void StopAnimationBlockTutorial();
    void RunHintAnimation(Vec2 scale);
    void StopRunHintAnimation(Vec2 scale);

private:
    struct Look {
        std::string_view layer = "Block";
        int firstOrder = 1;
        bool hasShadow = false, isHeld = false;
    };

    /// In world units, at full scale.
    Vec2 Extent() const;
    std::vector<engine::Ref<Tile>> LiveCells() const;
    engine::Ref<Tile> CreateCell(Vec2i place);
    void PlayAppearEffects();
    void FitCollider(int leastCells);
    void SetLook(const Look& look);

    Refs _refs;
    tween::Handle seqBlockTutorial, _hintPulse;
};
