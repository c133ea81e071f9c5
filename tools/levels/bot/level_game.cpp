/*
 * Plays a journey level without a player, one move at a time. Setting up a game deals the opening
 * pieces and then builds the board. Each move picks a piece and a place, puts the piece down,
 * clears the lines and rings that it fills, counts what they yield towards the target, and deals a
 * new set once the tray is empty. Every draw comes from the one seeded generator, so changing the
 * order or the number of draws changes the rest of the game.
 */
#include "levels/bot/level_game.h"

#include "blockpuzzle/rules/generators/block_ai_generator_v2.h"
#include "data/config/remote_defines.h"
#include "events/journey/journey_convert_data.h"

using namespace blockpuzzle;

namespace levels {
namespace {

constexpr int SKIN_COLORS = 7;
/// A player would have given up long before.
constexpr int MOST_MOVES = 300;

}  // namespace

Rules Rules::Parse(std::string_view remoteDefaults, std::string_view priorityBlock) {
    namespace keys = RemoteDefines;

    const std::optional<PriorityBlock> weights = PriorityBlock::Parse(priorityBlock);
    if (!weights) throw engine::Error("the shapes' weights cannot be dealt from");

    const engine::Json values = engine::Json::Parse(remoteDefaults);
    return {
        .pool = BuildPool(weights->journey.priority),
        .centre = static_cast<GameDefine::MODE_DEAD_BLOCK>(values.At(keys::DEAD_BLOCK_MODE).AsInt()),
        .canRotate = values.At(keys::IS_CAN_ROTATE).AsBool(),
        .hasSupport = values.At(keys::SUPPORT_GEN_BLOCK_JOURNEY).AsBool(),
        .gemChance = {values.At(keys::GEM_SPAWN_RATIO_MISS).AsInt(), values.At(keys::GEM_SPAWN_RATIO_FULL).AsInt()}};
}

// The game keeps a reference to the rules, so they have to outlive it. The progress is built from
// the lists of `_target`, which is declared, and so initialised, before it.
LevelGame::LevelGame(const LevelData& level, const Rules& rules, uint64_t seed)
    : _rules(rules), _random(seed), _target(level.Target), _progress(_target.GemTargetList, _target.RockTargetList) {
    std::vector<ShapeId> opening;
    // A level numbers its shapes from 1 and the rules from 0, so the number 5 is shape 4. Too
    // short a list makes `at` throw.
    for (int slot = 0; slot < journey::OPENING_PIECES; ++slot) opening.push_back(level.FirstBlockSpawn.at(slot) - 1);

    // The opening pieces roll for their gems before the layout stands.
    Deal(opening, true);
    _board = JourneyConvertData::GenerateBoardJourney(level);
}

bool LevelGame::PlayOneMove() {
    if (IsWon()) return false;

    std::vector<Shape> shapes;
    for (const BlockData& piece : _tray) shapes.push_back(piece.matrix);
    const Items items = journey::ItemsOn(_board, journey::GoalsOf(_target, _progress));
    // The shapes stand in the order of the tray, so the piece that the move names is an index into
    // both.
    const std::optional<Move> move = PickMove(GetField(), shapes, _rules.canRotate, items);
    if (!move) return false;

    BlockData piece = _tray.at(move->piece);
    _tray.erase(_tray.begin() + move->piece);
    for (int turn = 0; turn < move->turns; ++turn) piece.matrix = piece.matrix.Turned();
    Place(piece, move->topLeft);

    // Checked after the clears, so that the new set is dealt for the field as they left it. A won
    // game draws nothing more.
    if (_tray.empty() && !IsWon()) {
        Deal(DealSet({GetField(), _rules.pool, _rules.canRotate, _random}, _rules.hasSupport), false);
    }
    return true;
}

void LevelGame::Deal(const std::vector<ShapeId>& shapes, bool isOpening) {
    const std::vector<int> colors = DealColors(SKIN_COLORS, _random);
    for (const ShapeId shape : shapes) {
        // The tray is empty when a deal starts, so its size is also the index of the next piece's
        // colour.
        _tray.emplace_back(ShapeOf(shape), colors.at(_tray.size()));
        // A single cell among the opening pieces gets no gem, and takes no roll from the generator
        // either.
        if (!isOpening || shape != SINGLE_CELL) RollGemFor(_tray.back());
    }
}

// The needs are worked out anew for each piece, from the progress and the board of that moment.
// The roll is drawn even if no gem comes of it; the draw for its cell is made only if one does.
void LevelGame::RollGemFor(BlockData& piece) {
    std::vector<GemNeed> needs;
    for (const KeyValueClass& gem : _target.GemTargetList) needs.push_back(journey::NeedOf(gem, _progress, _board));
    piece.GemType = GemForRoll(needs, _rules.gemChance, _random.Range(0, 100));
    if (piece.GemType != NO_GEM) MarkGemCell(piece.matrix, _random);
}

void LevelGame::Place(const BlockData& piece, Vec2i topLeft) {
    // Found before the piece is written to the board, since the field has to be without it here.
    // The clears then run on the board with the piece, so its own cells go too.
    const Clears clears = FindClears(GetField(), Footprint::Of(piece.matrix), topLeft);
    for (const Vec2i at : piece.matrix.Places()) {
        if (piece.matrix[at] == CELL) _board[topLeft + at] = TileData(piece.blockColor);
        if (piece.matrix[at] == GEM_CELL) _board[topLeft + at] = TileData(TileType::Gem, piece.GemType);
    }
    // Lines and rings can cross. A cell that the first clear emptied is skipped by the next, so
    // its item counts once, while one that was only cracked is still there and is hit again in its
    // new state.
    for (int line = 0; line < BOARD_SIZE; ++line) {
        if (clears.vertical[line]) Clear(Cells::VerticalLine(line));
        if (clears.horizontal[line]) Clear(Cells::HorizontalLine(line));
    }
    for (const Ring ring : RINGS) {
        if (clears.Has(ring)) Clear(RingCells(ring));
    }
}

void LevelGame::Clear(Cells lineOrRing) {
    for (const Vec2i at : lineOrRing.List()) {
        std::optional<TileData>& cell = _board[at];
        if (!cell) continue;

        const journey::Hit hit = journey::HitOn(cell->tileType, cell->VaseStatus);
        if (hit == journey::Hit::Collected) journey::Count(_target, _progress, cell->tileType, cell->shapeColorName, 1);
        if (hit == journey::Hit::Cracked) {
            cell->VaseStatus = CRACKED;
        } else {
            cell.reset();
        }
    }
}

std::optional<int> MovesToWin(const LevelData& level, const Rules& rules, uint64_t seed) {
    LevelGame game(level, rules, seed);
    int moves = 0;
    while (moves < MOST_MOVES && game.PlayOneMove()) ++moves;
    // Asked after the loop, so that a win with the 300th move still counts.
    return game.IsWon() ? std::optional(moves) : std::nullopt;
}

}  // namespace levels
