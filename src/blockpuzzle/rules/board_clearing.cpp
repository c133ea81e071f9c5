// What a drop sets off: lines and rings clear, the move scores, and the effects are told.

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/effect_payloads.h"
#include "blockpuzzle/rules/tile.h"
#include "events/journey/play/journey_logic_controller.h"
#include "services/analytics/tracking_utils.h"
#include "toolkit/audio/sound_manager.h"
#include "toolkit/events/event_dispatch.h"
#include "toolkit/log/engine_log.h"

using namespace blockpuzzle;

namespace {

/// The points wait for the combo banner.
constexpr float COMBO_SCORE_DELAY = 0.8f;
/// Half a heartbeat, and the same on the heart's last drop.
constexpr float HEART_BEAT = 0.3f, HEART_BEAT_HURRIED = 0.15f;

// Indexed by the value of Ring in RemoveBlockSquare, so the order here must follow that enum.
constexpr std::array RING_EFFECTS = {TYPE_WIN_BLOCK::SQUARE_3, TYPE_WIN_BLOCK::SQUARE_5, TYPE_WIN_BLOCK::SQUARE_7};

void ShowClearEffect(const Block& block, Vec2 position, TYPE_WIN_BLOCK type) {
    EventDispatch::Dispatch(EffectWinData{block.shapeIndex, position, type}, EventDispatch::ShowEffectWinBlock);
}

/// Halfway between the first and the last of some lines.
float MiddleOf(const std::bitset<BOARD_SIZE>& lines) {
    const unsigned long bits = lines.to_ulong();
    return static_cast<float>(std::countr_zero(bits) + std::bit_width(bits) - 1) / 2;
}

}  // namespace

Clears Board::FindClears(const Block& block) const {
    return blockpuzzle::FindClears(GetField(), block.GetFootprint(), block.topLeftIndex);
}

Board::DropScore Board::SetSelectedBlock(const Block& block) {
    const int clearedPoints = CheckFillRowsAndColumns(block);
    return {.points = clearedPoints > 0 ? clearedPoints : block.getPointScore(), .clearedPoints = clearedPoints};
}

// The clears are found once, before any cell goes. Searching again after the lines were removed
// would miss a ring that shares cells with them.
int Board::CheckFillRowsAndColumns(const Block& block) {
    const Clears clears = FindClears(block);
    ClearLines(clears, block);
    for (const Ring ring : RINGS) {
        if (clears.Has(ring)) RemoveBlockSquare(ring, block);
    }
    // Sent after every drop in a journey, even one that cleared nothing, and only once all cells
    // have been dealt with.
    if (GameController::IsJourneyMode()) EventDispatch::Dispatch(true, EventDispatch::CheckGemCollectRowColDone);

    const Vec2 centre = GetPositionCenterEffect(clears, ToLocal(block.Position()));
    const int score = CheckScore(centre, clears.LineCount(), block.shapeIndex);
    if (score > 0) {
        const InfoScore info{score, centre, block.shapeIndex, clears.LineCount(), _combo.count > 0};
        // CheckScore has already updated the combo by now, so its count belongs to this drop. The
        // tutorial does not wait. The callback takes a copy of the score record because it runs
        // after this method has returned.
        const float delay = info.isCombo && !GameController::instance->isTutorial ? COMBO_SCORE_DELAY : 0;
        tween::DelayedCall(this, delay, [info] { EventDispatch::Dispatch(info, EventDispatch::ShowEffectWinScore); });
    }
    return score;
}

// Lines may cross. With x 3 and y 5 complete, the first pass clears cell (3, 5) and the second
// finds the place empty, unless the journey controller kept the tile. Each line still shows its
// own effect.
void Board::ClearLines(const Clears& clears, const Block& block) {
    for (int x = 0; x < matrixWidth; ++x) {
        if (!clears.vertical[x]) continue;
        for (int y = 0; y < matrixHeight; ++y) ClearCell({x, y}, block);
        ShowClearEffect(block, GetPositionRow(x), TYPE_WIN_BLOCK::VERTICAL);
    }
    for (int y = 0; y < matrixHeight; ++y) {
        if (!clears.horizontal[y]) continue;
        for (int x = 0; x < matrixWidth; ++x) ClearCell({x, y}, block);
        ShowClearEffect(block, GetPositionCol(y), TYPE_WIN_BLOCK::HORIZONTAL);
    }
}

void Board::RemoveBlockSquare(SQUARE_TYPE type, const Block& block) {
    for (const Vec2i cell : RingOrder(type)) ClearCell(cell, block);
    ShowClearEffect(block, {0, 0}, RING_EFFECTS.at(static_cast<size_t>(type)));
}

// The tile takes on the placed piece's sprite before it goes. In a journey the controller then
// decides: on false this method leaves the tile in its place. Without a controller the tile is
// removed.
void Board::ClearCell(Vec2i cell, const Block& block) {
    const engine::Ref<Tile> tile = matrixFill[cell];
    if (!tile) return;
    tile->UpdateSpBlock(block.currentSprite);
    if (!JourneyLogicController || JourneyLogicController->HandleTargetJourneyUI(tile, cell.x, cell.y))
        RemoveTile(cell);
}

Vec2 Board::GetPositionCenterEffect(const Clears& clears, Vec2 posBlock) const {
    if (clears.vertical.any()) posBlock.x = CellPosition({MiddleOf(clears.vertical), 0}).x;
    if (clears.horizontal.any()) posBlock.y = CellPosition({0, MiddleOf(clears.horizontal)}).y;
    return posBlock;
}

int Board::CheckScore(Vec2 positionWorld, int numRowsAndCols, int indexShapeColor) {
    EventDispatch::Dispatch(numRowsAndCols, EventDispatch::TriggerEffectWhenEatLine);

    const int points = ScoreLines(_combo, numRowsAndCols);
    // The combo count is read after ScoreLines has been handed the combo. The banner takes the
    // place of the plain clearing sound, and the 0 passed on leaves the running count as it is.
    if (points > 0 && _combo.count > 0) {
        ShowEffectCombo(positionWorld, indexShapeColor, points, 0);
    } else if (points > 0) {
        SoundManager::Play(SoundManager::SOUND_BLOCK_DESTROY);
    }
    // Called with 0 lines too, so drops that clear nothing also move the heart on.
    if (!GameController::instance->isTutorial) CheckHeart(numRowsAndCols);
    return points;
}

void Board::ShowEffectCombo(Vec2 positionWorld, int indexShapeColor, int points, int countCombo) {
    const engine::Ref<Block> held = GameController::instance->objectToDrag;
    // Ids are shifted by one so that 0 can stand for no piece being held.
    const int shapeNumber = held ? held->GetId() + 1 : 0;
    EngineLog::LogI("ShowEffectCombo id {}", shapeNumber);

    // Must come before the banner is built, which copies the count, and before the tracking calls
    // that read it.
    if (countCombo != 0) _combo.count = countCombo;
    const InfoEffect banner({}, positionWorld, TYPE_WIN::Combo, _combo.count, indexShapeColor);
    EventDispatch::Dispatch(banner, EventDispatch::ShowEffectCombo);

    if (_combo.count == 1) TrackingUtils::CountStreakCombo();
    TrackingUtils::CheckMaxCombo(_combo.count, points, shapeNumber);
}

void Board::CheckHeart(int lines) {
    // AdvanceHeart works out the change and this only passes it on. A burst sends the normal beat
    // first and then the explosion.
    switch (AdvanceHeart(_combo, lines)) {
        case HeartChange::Burst:
            EventDispatch::Dispatch(HEART_BEAT, EventDispatch::ActiveEffectHeart);
            EventDispatch::Dispatch(true, EventDispatch::ActiveEffectHeartExplosive);
            break;
        case HeartChange::LastDrop:
            EventDispatch::Dispatch(HEART_BEAT_HURRIED, EventDispatch::ActiveEffectHeart);
            break;
        case HeartChange::Stop: EventDispatch::Dispatch(true, EventDispatch::StopEffectHeart); break;
        case HeartChange::None: break;
    }
}

// Must follow the removal of the cleared cells. The dead centre is not among the occupied cells,
// so a board with nothing else on it counts as empty. The bonus is returned in every mode, though
// ShowClearBoard celebrates only in a classic game.
int Board::CheckClearBoard() {
    if (!CheckIsAllCleared()) return 0;
    tween::DelayedCall(this, 0, [this] { ShowClearBoard(); });
    return GameDefine::SCORE_REWARD_CLEAR_BOARD;
}

void Board::ShowClearBoard() {
    if (GameController::gameMode == GameController::GameMode::Classic)
        EventDispatch::Dispatch(true, EventDispatch::ShowEffectClearBoard);
}
