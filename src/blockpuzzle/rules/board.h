#pragma once

#include <array>
#include <map>
#include <vector>

#include "blockpuzzle/rules/block_records.h"
#include "blockpuzzle/rules/key_value_class.h"
#include "blockpuzzle/rules/logic/field.h"
#include "blockpuzzle/rules/logic/layouts.h"
#include "blockpuzzle/rules/logic/scoring.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

class Block;
class JourneyLogicController;
struct LevelData;

namespace render {
class Particles;
class SpriteRenderer;
}  // namespace render

/// The 9 × 9 board on screen: it holds the cells, asks the rules about them, and tells the effects what happened.
/// A cell is [x, y], from the top left. In the names here a "row" is a vertical line (one x), a "col" a horizontal one.
class Board : public engine::Component {
public:
    using SQUARE_TYPE = blockpuzzle::Ring;
    using Tiles = blockpuzzle::Grid<engine::Ref<Tile>>;

    static constexpr int matrixWidth = blockpuzzle::BOARD_SIZE, matrixHeight = blockpuzzle::BOARD_SIZE;

    struct Refs {
        /// Its width gives the geometry.
        engine::Ref<render::SpriteRenderer> rectBoardBgr;
        engine::Template tileTemplate, tileIceTemplate, lineHozTemplate, lineVerTemplate;
        float tileTemplateWidth = 1;
        /// The intro's sparks and its dark overlay.
        engine::Ref<render::Particles> particleEffect;
        engine::Ref<engine::Node> black;
    };

    explicit Board(Refs refs) : _refs(std::move(refs)) {}

    /// A cell's size in world units, and the scale at which a cell's view fills it.
    static inline float tileWidth = 0, tileHeight = 0, tileScale = 1;
    float boardWidth = 0, boardHeight = 0;

    /// The background cells, and the cell that stands on each, if any.
    Tiles matrix{matrixWidth, matrixHeight}, matrixFill{matrixWidth, matrixHeight};
    /// In a journey level: has the last word on every cleared cell.
    engine::Ref<::JourneyLogicController> JourneyLogicController;

    void Awake() override;

    // Setting up.

    /// Empties the board and keeps the content for `DrawBlockBoard`.
    void InitBoard(blockpuzzle::BoardContent initMatrix = {});
    void InitBoardJourney(const LevelData& journeyLevel);
    void RestartJourney(const LevelData& levelData);
    void AddBlockTutorial(blockpuzzle::TutorialLayout mode);
    void DrawBlockBoard();
    /// Keeps one of the restart layouts, at random, for `DrawBlockBoard`, so that a tray can be dealt for it first.
    void ChooseRestartLayout();
    /// Draws one of the restart layouts, at random.
    void DrawBlockRestart();
    void ClearBoardMatrix() { _boardMatrix = {}; }
    /// Starts the combo afresh.
    void InitComponent();
    /// Forgets every cell. With `isClear` they fade away; otherwise they stay in sight.
    void ClearData(bool isClear);
    /// Removes every cell at once.
    void Reset();

    void AddBlockCenter();
    void RemoveBlockCenter() { _hasDeadCentre = false; }
    bool CheckTileIsCenter(int x, int y) const { return _hasDeadCentre && Vec2i(x, y) == blockpuzzle::CENTRE; }

    // Fitting and placing.

    blockpuzzle::Field GetField() const;
    /// The board as it will stand once `DrawBlockBoard` has drawn the content kept.
    blockpuzzle::Field FieldAfterDrawing() const;
    blockpuzzle::BoardContent GetContent() const;
    /// False off the board and on the dead centre.
    bool CheckTileIsEmpty(int i, int j) const;
    bool CheckIsAllCleared() const { return GetField().occupied.IsEmpty(); }
    bool CheckMatrixCanFillInBoard(const blockpuzzle::Shape& shape) const;
    bool CheckMatrixCanFillInBoardWithIndex(const blockpuzzle::Shape& shape, Vec2i topLeftIndex) const;
    bool CheckBlockCanFillInBoardWithIndex(const engine::Ref<Block>& block, Vec2i topLeftIndex) const;
    bool CheckBlockCanFillInBoard(const engine::Ref<Block>& block) const;
    /// Whether the piece fits where it is held; with `highlight`, also shows where it would land.
    bool CheckBlockIsValid(const engine::Ref<Block>& block, bool highlight);
    /// The cell under the piece's top left corner, which may lie off the board.
    Vec2i GetTopLeftIndexOfBlock(const Block& block) const;
    /// The first piece of the tray that can still be placed; none when no move is left.
    engine::Ref<Block> CheckGameOver() const;

    /// Takes over the cells of a piece that fits.
    void PlaceSelectedBlockInPosition(const Block& block);
    void SetTileSelected(const engine::Ref<Tile>& tile, int i, int j);
    /// Frees the place and leaves its cell in the scene.
    void SetMatrixFillEmpty(int i, int j);

    // Clearing and scoring.

    struct DropScore {
        int points = 0;         ///< those of its lines or, when it cleared nothing, one for each cell
        int clearedPoints = 0;  ///< those of its lines
    };

    /// The lines and rings that the piece completes where it is held or was just placed.
    blockpuzzle::Clears FindClears(const Block& block) const;
    /// Clears and scores what a placed piece has completed.
    DropScore SetSelectedBlock(const Block& block);
    /// The bonus for an empty board, with its celebration; otherwise 0.
    int CheckClearBoard();
    void ShowClearBoard();
    /// Raises the combo banner. A count other than 0 replaces the running one.
    void ShowEffectCombo(Vec2 positionWorld, int indexShapeColor, int points, int countCombo);
    const blockpuzzle::Combo& GetCombo() const { return _combo; }

    /// In the board's own coordinates: a cell's centre, and the middles of a vertical and of a horizontal line.
    Vec2 CellPosition(Vec2 cell) const;
    Vec2 GetPositionRow(int row) const { return CellPosition({row, blockpuzzle::CENTRE.y}); }
    Vec2 GetPositionCol(int col) const { return CellPosition({blockpuzzle::CENTRE.x, col}); }

    // Previews under a dragged piece.

    void HighlightForSelectedBlock(const Block& block);
    void ClearHighlightedTiles();
    /// Shows the lines and rings that would clear in the piece's colour.
    void ShowHLRowsAndCols(const blockpuzzle::Clears& clears, const Block& block);
    void ClearHighLightBlock();
    void ChangeBlockToSpBlockHit(const render::Sprite& sp);
    /// A plainer preview: a band of light on each line.
    void HighlightRowsAndColsCanClear(const blockpuzzle::Clears& clears);
    void HideAllCanClearHighlights() { HighlightRowsAndColsCanClear({}); }

    // Whole-board effects.

    /// The wave of colour that opens a classic game. A journey level has none, and calls back at once.
    void FadeInBoard(engine::Action fadeInDone = {});
    /// Fills the empty cells one by one.
    void FadeOutBoardGameOver(engine::Action fadeOutDone = {});
    void RandomIces(float delayTime);
    void GameOverByBombExplode();

    // Journey gems.

    void AddGemAppeared(int key, int amount) { GemAppeared[key] += amount; }
    /// Tells the tray of the kinds whose target is covered by the gems collected and those on the board.
    void CheckGemFullOnBoard();
    /// The same for one kind, by all the gems that have appeared.
    void CheckGemFull(int key);

private:
    using LineFlags = std::array<engine::Ref<render::SpriteRenderer>, blockpuzzle::BOARD_SIZE>;

    engine::Ref<Tile> CreateTile(std::string_view kind, Vec2i cell);
    void RemoveTile(Vec2i cell);
    void AddGemFromProgress();

    int CheckFillRowsAndColumns(const Block& block);
    void ClearLines(const blockpuzzle::Clears& clears, const Block& block);
    void RemoveBlockSquare(SQUARE_TYPE type, const Block& block);
    void ClearCell(Vec2i cell, const Block& block);
    Vec2 GetPositionCenterEffect(const blockpuzzle::Clears& clears, Vec2 posBlock) const;
    int CheckScore(Vec2 positionWorld, int numRowsAndCols, int indexShapeColor);
    void CheckHeart(int lines);

    std::vector<engine::Ref<Tile>> TilesOn(blockpuzzle::Cells cells) const;
    void UpdateLineFlag(engine::Ref<render::SpriteRenderer>& flag, bool isVertical, int line, bool isWanted);
    void FadeInBoardJourney(const engine::Action& fadeInDone);

    Refs _refs;
    blockpuzzle::BoardContent _boardMatrix;
    bool _hasDeadCentre = true;
    blockpuzzle::Combo _combo;

    blockpuzzle::Cells highlightedTiles, _wouldClear;
    LineFlags listLineVerFlag, listLineHozFlag;
    tween::Sequence _wave;

    std::vector<KeyValueClass> GemTarget;
    std::map<int, int> GemAppeared;
};
