// The board's cells: setting them up, fitting pieces, and counting gems.

#include "blockpuzzle/rules/board.h"

#include <algorithm>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/tile.h"
#include "data/user_profile_data.h"
#include "engine/render/renderer.h"
#include "events/journey/journey_convert_data.h"
#include "events/journey/level_rules.h"
#include "services/analytics/tracking_utils.h"

using namespace blockpuzzle;

namespace {

std::string TileName(std::string_view kind, Vec2i cell) {
    return fmt::format("Tile {} {} - {}", kind, cell.x, cell.y);
}

// GemFull is kept free of duplicates, so both gem checks below may report the same kind again and
// again without changing the list.
void MarkGemFull(int key) {
    std::vector<int>& full = GameController::instance->BlockList->GemFull;
    if (std::ranges::count(full, key) == 0) full.push_back(key);
}

}  // namespace

void Board::Awake() {
    // The margins differ, which puts the square grid's centre a little below the board's origin.
    constexpr float SIDE_MARGINS = 0.12f, TOP_AND_BOTTOM_MARGINS = 0.32f;
    // A cell's picture has a clear rim; this much overlap leaves a thin joint between neighbours.
    constexpr float TILE_OVERLAP = 1.05f;

    // Only the picture's width is read, and cells are square, so the grid spans boardWidth in both
    // directions. The centre cell's y is boardHeight / 2 - 4.5 * tileHeight, or (side - 0.32) / 2
    // - (side - 0.12) / 2 = -0.1. Everything that places a cell or reads a position needs these
    // values, so they are set before the first CreateTile.
    const float side = _refs.rectBoardBgr->Size().x;
    boardWidth = side - SIDE_MARGINS;
    boardHeight = side - TOP_AND_BOTTOM_MARGINS;
    tileWidth = tileHeight = boardWidth / matrixWidth;
    tileScale = tileWidth / _refs.tileTemplateWidth * TILE_OVERLAP;

    for (const Vec2i cell : matrix.Places()) {
        matrix[cell] = CreateTile("Bgr", cell);
        // The order rises by one for each step right or down, from 0 at the top left to 16 at the
        // bottom right, and is equal along a diagonal.
        matrix[cell]->SetSortingOrderHL(cell.x + cell.y);
        matrix[cell]->SetTileBg(true);
    }
}

// Cell y counts downwards while local y points up, hence the two signs. The cell may be
// fractional: x 3.5 is the joint between columns 3 and 4, which the clearing code uses for the
// middle of several lines.
Vec2 Board::CellPosition(Vec2 cell) const {
    return {-boardWidth / 2 + (cell.x + 0.5f) * tileWidth, boardHeight / 2 - (cell.y + 0.5f) * tileHeight};
}

// The new tile is not entered in any grid. The caller must store it in matrix or matrixFill.
engine::Ref<Tile> Board::CreateTile(std::string_view kind, Vec2i cell) {
    const auto tile = engine::Instantiate<Tile>(_refs.tileTemplate, this);
    tile->SetName(TileName(kind, cell));
    tile->UpdateSortingLayerName("Board");
    tile->SetLocalPosition(CellPosition(cell));
    tile->SetScale(tileScale);
    return tile;
}

void Board::RemoveTile(Vec2i cell) {
    // The place is emptied before its tile is destroyed, so matrixFill does not go on pointing at
    // a destroyed tile. An already empty place is left alone.
    if (const engine::Ref<Tile> tile = std::exchange(matrixFill[cell], {})) tile->DestroyTile();
}

std::vector<engine::Ref<Tile>> Board::TilesOn(Cells cells) const {
    std::vector<engine::Ref<Tile>> tiles;
    for (const Vec2i cell : cells.List()) {
        if (matrixFill[cell]) tiles.push_back(matrixFill[cell]);
    }
    return tiles;
}

// Nothing is drawn here. Called without content it keeps a grid of no size, which DrawBlockBoard
// and FieldAfterDrawing both take as nothing to draw.
void Board::InitBoard(BoardContent initMatrix) {
    _boardMatrix = std::move(initMatrix);
    ClearHighlightedTiles();
    for (const Vec2i cell : matrixFill.Places()) RemoveTile(cell);

    const engine::Ref<JourneyLevel> level = UserProfileData::Ins().currentJourneyLevel();
    // CheckGemFull and CheckGemFullOnBoard compare against these targets, so a journey level has
    // to pass through here before they are asked.
    if (GameController::IsJourneyMode() && level) GemTarget = level->LevelData.Target.GemTargetList;
}

void Board::InitBoardJourney(const LevelData& journeyLevel) {
    InitBoard(JourneyConvertData::GenerateBoardJourney(journeyLevel));
}

void Board::RestartJourney(const LevelData& levelData) {
    InitBoardJourney(levelData);
    DrawBlockBoard();
}

// Only the kept content changes. The cells now on the board stay until DrawBlockBoard draws over
// them.
void Board::AddBlockTutorial(TutorialLayout mode) {
    _boardMatrix = TutorialContent(mode, engine::GameRandom());
}

void Board::ChooseRestartLayout() {
    _boardMatrix = ColoredByColumn(RestartLayout(engine::GameRandom().Range(0, RESTART_LAYOUT_COUNT)));
}

void Board::DrawBlockRestart() {
    ChooseRestartLayout();
    DrawBlockBoard();
}

// The gem count starts over on every draw: first the gems already collected, then those drawn.
// With 3 of a kind collected and 4 on the new board, GemAppeared holds 7 for it. The reset comes
// before the size check, so it happens even when there is nothing to draw.
void Board::DrawBlockBoard() {
    GemAppeared.clear();
    GameController::instance->BlockList->GemFull.clear();
    if (GameController::IsJourneyMode()) AddGemFromProgress();
    if (_boardMatrix.Size() != matrixFill.Size()) return;

    for (const Vec2i cell : _boardMatrix.Places()) {
        const std::optional<TileData>& data = _boardMatrix[cell];
        if (!data || CheckTileIsCenter(cell.x, cell.y)) continue;
        // A tile that already stands here must go first, or it would stay in the scene with no
        // place pointing to it. Places without content are skipped above and keep their tile.
        RemoveTile(cell);
        matrixFill[cell] = CreateTile("Fill", cell);
        matrixFill[cell]->Become(*data);
        if (data->tileType == TileType::Gem) AddGemAppeared(data->shapeColorName, 1);
    }
}

// The heart's state outlives this fresh start, whereas ClearData drops it with the rest of the
// combo.
void Board::InitComponent() {
    _combo = {.heart = _combo.heart};
}

void Board::ClearData(bool isClear) {
    _combo = {};
    ClearHighlightedTiles();
    for (engine::Ref<Tile>& place : matrixFill) {
        // The place is freed at once in both cases, so the rules see an empty board while the
        // tiles still fade. The callback holds its own reference to the tile until it can be
        // destroyed.
        const engine::Ref<Tile> tile = std::exchange(place, {});
        if (tile && isClear) tile->FadeOut(0, [tile] { tile->DestroyTile(); });
    }
}

void Board::Reset() {
    // With the tiles removed first, ClearData finds empty places and only has the combo and the
    // highlights left to reset.
    for (const Vec2i cell : matrixFill.Places()) RemoveTile(cell);
    ClearData(false);
}

void Board::AddBlockCenter() {
    // The dead centre is a flag and not a tile, so any tile standing there is taken away first.
    RemoveTile(CENTRE);
    _hasDeadCentre = true;
}

// The rules work on this snapshot and not on the tiles. It is built anew from matrixFill on each
// call, so it goes stale as soon as a cell is placed or removed.
Field Board::GetField() const {
    using Mode = GameDefine::MODE_DEAD_BLOCK;

    const Mode deadMode = GameData::GetSharedGamedata().isWinLineDeadBlock ? Mode::DEAD_BLOCK_AND_WIN : Mode::DEFAULT;
    Field field{.centre = _hasDeadCentre ? deadMode : Mode::NO_DEAD_BLOCK};
    for (const Vec2i cell : matrixFill.Places()) {
        if (matrixFill[cell]) field.occupied |= Cells::Of(cell);
    }
    return field;
}

// The two conditions must match those in DrawBlockBoard, or a tray would be dealt for a different
// board. The content is added to the present cells because drawing removes none outside it.
Field Board::FieldAfterDrawing() const {
    Field field = GetField();
    if (_boardMatrix.Size() != matrixFill.Size()) return field;
    for (const Vec2i cell : _boardMatrix.Places()) {
        if (_boardMatrix[cell] && !CheckTileIsCenter(cell.x, cell.y)) field.occupied |= Cells::Of(cell);
    }
    return field;
}

BoardContent Board::GetContent() const {
    BoardContent content(matrixWidth, matrixHeight);
    for (const Vec2i cell : matrixFill.Places()) {
        if (matrixFill[cell]) content[cell] = TileData::GetTileData(*matrixFill[cell]);
    }
    return content;
}

// The bounds test comes first because it guards the access to matrixFill.
bool Board::CheckTileIsEmpty(int i, int j) const {
    return IsOnBoard({i, j}) && !CheckTileIsCenter(i, j) && !matrixFill(i, j);
}

bool Board::CheckMatrixCanFillInBoard(const Shape& shape) const {
    return FitsAnywhere(GetField(), Footprint::Of(shape));
}

bool Board::CheckMatrixCanFillInBoardWithIndex(const Shape& shape, Vec2i topLeftIndex) const {
    return Fits(GetField(), Footprint::Of(shape), topLeftIndex);
}

bool Board::CheckBlockCanFillInBoardWithIndex(const engine::Ref<Block>& block, Vec2i topLeftIndex) const {
    return block && CheckMatrixCanFillInBoardWithIndex(block->renderMatrix, topLeftIndex);
}

bool Board::CheckBlockCanFillInBoard(const engine::Ref<Block>& block) const {
    return block && CheckBlockCanFillInBoardWithIndex(block, block->topLeftIndex);
}

bool Board::CheckBlockIsValid(const engine::Ref<Block>& block, bool highlight) {
    const bool fits = CheckBlockCanFillInBoard(block);
    // The old preview goes even when the piece does not fit, so none is left behind at the last
    // place that did. Without highlight the preview is not touched.
    if (highlight) ClearHighlightedTiles();
    if (highlight && fits) HighlightForSelectedBlock(*block);
    return fits;
}

Vec2i Board::GetTopLeftIndexOfBlock(const Block& block) const {
    const Vec2 point = ToLocal(block.getTopLeftTileRect().Center());
    // The inverse of CellPosition. Rounding down matters left of and above the board: -0.3 becomes
    // -1, where cutting off the fraction would give 0 and pull the piece onto the board.
    return glm::floor(Vec2((point.x + boardWidth / 2) / tileWidth, (boardHeight / 2 - point.y) / tileHeight));
}

engine::Ref<Block> Board::CheckGameOver() const {
    const Field field = GetField();
    for (const engine::Ref<Block>& piece : GameController::instance->BlockList->Pieces()) {
        if (FitsAnywhere(field, piece->GetFootprint(), GameData::GetSharedGamedata().isCanRotate)) return piece;
    }
    return {};
}

void Board::PlaceSelectedBlockInPosition(const Block& block) {
    TrackingUtils::CountPutBlock();
    ClearHighlightedTiles();
    if (!IsOnBoard(block.topLeftIndex)) return;

    for (const Vec2i place : block.matrix.Places()) {
        // Places count from the piece's own top left: with topLeftIndex (2, 3), place (1, 0) lands
        // on (3, 3).
        const Vec2i cell = block.topLeftIndex + place;
        if (block.matrix[place]) SetTileSelected(block.matrix[place], cell.x, cell.y);
    }
}

// The piece's own tile moves over to the board; no copy is made. The place must be free, because a
// tile already there would be overwritten in matrixFill without being destroyed.
void Board::SetTileSelected(const engine::Ref<Tile>& tile, int i, int j) {
    constexpr float PRESSED_IN = 0.86f, SETTLE_SECONDS = 0.2f;

    if (!IsOnBoard({i, j})) return;
    matrixFill(i, j) = tile;
    // A cell keeps the turn it had in its piece, under which it still looks upright. Only while pieces may be turned
    // does it land square to the board.
    tile->SetParent(this, engine::Keep::World);
    tile->SetName(TileName("Fill", {i, j}));
    tile->UpdateSortingLayerName("Board");
    tile->UpdateSortingOrder(0);
    tile->SetLocalPosition(CellPosition({i, j}));
    if (GameData::GetSharedGamedata().isCanRotate) {
        tile->SetLocalRotation(0);
        tile->ResetItemRotate();
    }
    tile->SetScale(tileScale * PRESSED_IN);
    tween::Scale(tile, tileScale, SETTLE_SECONDS).Ease(Ease::OutBack);
}

void Board::SetMatrixFillEmpty(int i, int j) {
    if (IsOnBoard({i, j})) matrixFill(i, j) = nullptr;
}

void Board::AddGemFromProgress() {
    const auto& progress = UserProfileData::Ins().TargetProgress;
    if (!progress) return;
    for (const KeyValueClass& collected : progress->GemTargetList) AddGemAppeared(collected.key, collected.value);
}

// Unlike CheckGemFull, this judges by the gems standing on the board now. It only adds kinds to
// GemFull; DrawBlockBoard is what empties the list.
void Board::CheckGemFullOnBoard() {
    const UserProfileData& profile = UserProfileData::Ins();
    if (!profile.CurrentJourneyTarget || !profile.TargetProgress) return;

    const BoardContent content = GetContent();
    for (const KeyValueClass& target : GemTarget) {
        if (journey::NeedOf(target, *profile.TargetProgress, content).isCovered) MarkGemFull(target.key);
    }
}

void Board::CheckGemFull(int key) {
    const auto target = std::ranges::find(GemTarget, key, &KeyValueClass::key);
    // Reaching the target exactly is enough: with a target of 10, 4 collected before the draw and
    // 6 drawn give 10 and mark the kind. A kind without a target is not marked.
    if (target != GemTarget.end() && GemAppeared[key] >= target->value) MarkGemFull(key);
}
