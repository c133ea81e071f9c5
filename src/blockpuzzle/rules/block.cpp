/*
 * Builds a piece from a shape matrix and then looks after its touch area, turns, highlights and
 * scale animations. RandomBlock has to run first: it settles renderMatrix and the colour, and from
 * them creates the tiles in matrix. The later changes of look go through LiveCells, which skips
 * the gaps of the shape. Two matrices describe the same piece, so a turn has to change both before
 * the touch area is fitted again.
 */
#include "blockpuzzle/rules/block.h"

#include <algorithm>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/play/utilities.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/block_random_data.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/tile.h"
#include "engine/input/collider.h"
#include "engine/render/particles.h"

using namespace blockpuzzle;

namespace {

/// However small the piece, its touch area is this many cells across.
constexpr int TOUCH_CELLS_AS_DEALT = 6, TOUCH_CELLS_TURNED = 5;

}  // namespace

void Block::RandomBlock(std::optional<Shape> shapeMatrix, int colorIdx, int gemType) {
    // A given shape comes with its colour. Without one, colorIdx is ignored, because the draw
    // brings a colour of its own.
    if (shapeMatrix) {
        renderMatrix = std::move(*shapeMatrix);
        shapeIndex = colorIdx;
    } else {
        const BlockRandomData::Draw drawn = BlockRandomData::GetRandomShape();
        renderMatrix = drawn.shape;
        shapeIndex = drawn.shapeIndex;
    }
    GemType = gemType;
    currentSprite = ThemeModeController::GetSpriteInPlay(shapeIndex);

    matrix = {renderMatrix.Width(), renderMatrix.Height()};
    // Gaps keep an empty reference in matrix, so code that walks matrix by place must test for
    // null or go through LiveCells.
    for (const Vec2i place : matrix.Places()) {
        if (renderMatrix[place] != NO_CELL) matrix[place] = CreateCell(place);
    }
    FitCollider(TOUCH_CELLS_AS_DEALT);
    PlayAppearEffects();
}

engine::Ref<Tile> Block::CreateCell(Vec2i place) {
    const auto tile = engine::Instantiate<Tile>(_refs.tileTemplate, this);
    // Measures to the centre of the cell and then shifts by half the piece, so that the piece is
    // centred on its own node. In a piece three cells wide, the columns land at -1, 0 and 1 tile
    // widths. Rows count downwards while y grows upwards, hence the minus sign when the position
    // is set.
    const Vec2 fromTopLeft = (Vec2(place) + 0.5f) * Vec2(Board::tileWidth, Board::tileHeight) - Extent() * 0.5f;
    tile->SetName(fmt::format("Block Tile {} - {}", place.x, place.y));
    tile->SetLocalPosition({fromTopLeft.x, -fromTopLeft.y});
    tile->SetScale(Board::tileScale);

    // Both conditions are needed: a marked cell in a piece with no gem kind becomes an ordinary
    // coloured tile.
    const bool isGem = GemType >= 0 && renderMatrix[place] == GEM_CELL;
    tile->Become(isGem ? TileData(TileType::Gem, GemType) : TileData(shapeIndex));
    tile->setShadow(true);
    return tile;
}

void Block::PlayAppearEffects() {
    constexpr float SPARKLE_AT = 0.15f, GLOW_GROWTH = 0.5f, GLOW_SECONDS = 0.3f;

    const engine::Ref<engine::Node> light = _refs.objLight;
    // The peak must be read before the scale is set to zero. A light at scale 1 grows to 1.5 in
    // 0.3 seconds and is back at zero after 0.6, with the sparkle 0.15 seconds in.
    const float peak = light->Scale().x + GLOW_GROWTH;
    light->SetScale(0);
    light->SetActive(true);
    tween::Sequence(this)
        .Append(tween::Scale(light, peak, GLOW_SECONDS))
        .Append(tween::Scale(light, 0, GLOW_SECONDS))
        .InsertCallback(SPARKLE_AT, [this] { _refs.particleAppear->Play(); });
}

Vec2 Block::Extent() const {
    return Vec2(renderMatrix.Size()) * Vec2(Board::tileWidth, Board::tileHeight);
}

std::vector<engine::Ref<Tile>> Block::LiveCells() const {
    std::vector<engine::Ref<Tile>> cells(matrix.begin(), matrix.end());
    // The result no longer tells which place a tile came from. Code that needs the place, such as
    // ShowHighLight, walks matrix instead.
    std::erase(cells, nullptr);
    return cells;
}

void Block::FitCollider(int leastCells) {
    // A sliver of a cell at the foot, where the tallest piece's face has its lip, belongs to the rotate button. It is
    // taken from every side, so that it stays at the foot however the piece has turned.
    constexpr float SLIVER = 0.04f;

    // The minimum keeps small pieces easy to grab. A single cell as dealt gets 6 - 0.08 = 5.92
    // tile widths each way, and 4.92 once it has been turned.
    _refs.collider->size = glm::max(Extent(), Vec2(leastCells * Board::tileWidth)) - 2 * SLIVER * Board::tileWidth;
    // The larger area grows upwards only, which leaves the rotate button its room.
    _refs.collider->offset = {0, (leastCells - TOUCH_CELLS_TURNED) * Board::tileWidth / 2};
}

Shape Block::GetMatrix() const {
    Shape shape = renderMatrix;
    // Works on a copy, so the piece keeps its gem mark. GetId needs the plain cells, since the
    // mark would otherwise make the shape differ from the one it is looked up by.
    std::ranges::replace(shape, GEM_CELL, CELL);
    return shape;
}

ShapeId Block::GetId() const {
    const Shape shape = GetMatrix();
    Utilities::LogMatrix(shape, "GetId matrix ");
    return BlockAIGeneratorV2::GetIdBlock(shape);
}

int Block::getPointScore() const {
    return GetFootprint().cells.Count();
}

engine::Box Block::getTopLeftTileRect() const {
    // Half the extent to the left and up from the centre is the outer corner. The box then runs
    // from one tile below that corner to one tile right of it. Extent follows renderMatrix, so the
    // result is right for a turned piece too.
    const Vec2 corner = Position() + Extent() * Vec2(-0.5f, 0.5f);
    return {corner - Vec2(0, Board::tileHeight), corner + Vec2(Board::tileWidth, 0)};
}

int Block::UpdateLogicBlockNotSameColor(int indexRandom) {
    if (!GameController::instance) return indexRandom;
    const std::vector<engine::Ref<Block>> pieces = GameController::instance->BlockList->Pieces();
    // The loop below ends only if some colour is free. Three pieces can hold three different
    // colours, so it takes at least four sprites to go on; otherwise the given colour is kept,
    // even if it repeats one.
    if (ThemeModeController::listSpriteSquare.size() <= pieces.size()) return indexRandom;

    while (std::ranges::any_of(pieces, [&](const auto& piece) { return piece->shapeIndex == indexRandom; })) {
        indexRandom = BlockRandomData::GetRandIndexColorData();
    }
    return indexRandom;
}

bool Block::CheckBlockCanRotate() const {
    // Only gaps and unequal sides count, so a gem in a full square does not make it rotatable. A 1
    // by 3 bar can turn, and a full 2 by 2 cannot.
    return renderMatrix.Width() != renderMatrix.Height() || std::ranges::count(renderMatrix, NO_CELL) > 0;
}

int Block::RotateBy90() {
    // The angle stays at 0, 90, 180 or 270: a turn from 270 gives 360 % 360 = 0. The node itself
    // is not rotated here; RotateBlock adds that.
    rotateDegree = (rotateDegree + 90) % 360;
    renderMatrix = renderMatrix.Turned();
    matrix = matrix.Turned();
    for (const engine::Ref<Tile>& cell : LiveCells()) {
        if (cell->tileType != TileType::Normal) cell->SetItemRotate(rotateDegree);
    }
    FitCollider(TOUCH_CELLS_TURNED);
    return rotateDegree;
}

void Block::RotateBlock() {
    constexpr float TURN_SECONDS = 0.14f;

    RotateBy90();
    for (const engine::Ref<Tile>& cell : LiveCells()) cell->TurnBody(rotateDegree, TURN_SECONDS);
    // The stored angle counts clockwise and the node's angle counterclockwise, hence the minus
    // sign. Completion clears the isRunningEffect flag that BlockList::RotateBlock set before the
    // turn.
    tween::LocalRotate(this, -rotateDegree, TURN_SECONDS)
        .OnComplete(GameController::instance, BlockList::RotateBlockReal);
}

void Block::InitScale(Vec2 scale) {
    // The scale is remembered because the appear, reset and tutorial animations all come back to
    // originScale.
    originScale = scale;
    SetScale(scale);
}

void Block::SetPositionFirstTouch() {
    const Board& board = *GameController::instance->boardMono;
    SetPosition({Position().x, board.Position().y - board.boardHeight / 2});
}

void Block::EnableTouch() {
    _refs.collider->SetEnabled(true);
}

void Block::DisableTouch() {
    _refs.collider->SetEnabled(false);
}

bool Block::IsTouchable() const {
    return _refs.collider->IsRunning();
}

void Block::Disable() {
    for (const engine::Ref<Tile>& cell : LiveCells()) cell->GetSpriteTile()->SetAlpha(0.5f);
}

void Block::Blur() {
    for (const engine::Ref<Tile>& cell : LiveCells()) {
        cell->Ghost();
        cell->setShadow(false);
    }
}

void Block::SetChildDragStateStartTouch() {
    constexpr int ABOVE_THE_EFFECTS = 91;

    SetLook({.layer = "Win", .firstOrder = ABOVE_THE_EFFECTS, .isHeld = true});
}

void Block::SetChildNormalStateEndTouch() {
    SetLook({});
}

void Block::SetChildNormalStateEndTouchNotFix() {
    SetLook({.hasShadow = true});
}

void Block::SetLook(const Look& look) {
    _refs.objLight->SetActive(!look.isHeld);
    for (const engine::Ref<Tile>& cell : LiveCells()) {
        // Numbering starts again for each tile, so matching sprites of different tiles share an
        // order: 1, 2, 3 at rest and 91, 92, 93 while dragged. Inactive sprites are numbered as
        // well, so that one switched on later is already in the right layer.
        int order = look.firstOrder;
        for (const auto& sprite :
             cell->GetComponentsInChildren<render::SpriteRenderer>(engine::Search::IncludeInactive)) {
            sprite->SetSorting(look.layer, order++);
        }
        cell->setShadow(look.hasShadow);
        cell->SetHeld(look.isHeld);
    }
}

void Block::ShowHighLight(Cells boardCells) {
    for (const Vec2i place : matrix.Places()) {
        // Adding the place to topLeftIndex gives the board cell underneath: with the corner over
        // (4, 2), place (1, 0) lies over (5, 2). topLeftIndex must be up to date before this call.
        if (matrix[place] && boardCells.Has(topLeftIndex + place))
            matrix[place]->ShowHighLight(currentSprite, shapeIndex);
    }
}

void Block::HideHighLight() {
    for (const engine::Ref<Tile>& cell : LiveCells()) cell->HideHighLight();
}

void Block::RunAnimationBlockTutorial() {
    constexpr float SWELL = 0.05f, BEAT_SECONDS = 0.4f;

    // Stopping and going back to originScale first lets a repeated call start from the resting
    // size instead of a half-swollen one. From a scale of 0.6, the piece swells to 0.65 and back
    // in 0.8 seconds.
    StopAnimationBlockTutorial();
    SetScale(originScale);
    seqBlockTutorial = tween::Sequence(this)
                           .Append(tween::Scale(this, originScale.x + SWELL, BEAT_SECONDS))
                           .Append(tween::Scale(this, originScale.x, BEAT_SECONDS))
                           .Loops(tween::FOREVER);
}

void Block::StopAnimationBlockTutorial() {
    seqBlockTutorial.Kill();
}

void Block::RunHintAnimation(Vec2 scale) {
    constexpr float SWELL = 1.2f, WAIT_SECONDS = 0.2f, BEAT_SECONDS = 0.3f;

    _hintPulse.Kill();
    _hintPulse = tween::Scale(this, scale * SWELL, BEAT_SECONDS)
                     .Delay(WAIT_SECONDS)
                     .Ease(Ease::InOutBack)
                     .Loops(tween::FOREVER, tween::Loop::Yoyo);
}

void Block::StopRunHintAnimation(Vec2 scale) {
    // With no hint running, the scale is left alone, since something else may have set it. Killing
    // the pulse leaves the piece at whatever size it had reached, so the scale has to be set
    // afterwards.
    if (!_hintPulse.IsActive()) return;
    _hintPulse.Kill();
    SetScale(scale);
}
