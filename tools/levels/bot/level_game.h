#pragma once

#include <optional>
#include <vector>

#include "blockpuzzle/rules/generators/priority_block.h"
#include "events/journey/level_rules.h"

namespace levels {

/// The remote values that decide how a level plays.
struct Rules {
    blockpuzzle::Pool pool;
    GameDefine::MODE_DEAD_BLOCK centre = GameDefine::MODE_DEAD_BLOCK::DEFAULT;
    bool canRotate = true;
    bool hasSupport = true;
    blockpuzzle::GemChance gemChance;

    /// From the texts of the packaged defaults and of the shapes' weights.
    static Rules Parse(std::string_view remoteDefaults, std::string_view priorityBlock);
};

using journey::OccupiedCells;

/// One attempt at a journey level, with no scene and no revive. It draws from its generator exactly as the block
/// scene does, so the two are dealt the same game from the same seed.
class LevelGame {
public:
    LevelGame(const LevelData& level, const Rules& rules, uint64_t seed);

    const blockpuzzle::BoardContent& Board() const { return _board; }
    const std::vector<BlockData>& Tray() const { return _tray; }
    const JourneyLevelTarget& Progress() const { return _progress; }
    bool IsWon() const { return journey::IsMet(_target, _progress); }

    /// Makes the move that the driver's `autoplay` would. False when the level is won, or nothing fits.
    bool PlayOneMove();

private:
    blockpuzzle::Field GetField() const { return {OccupiedCells(_board), _rules.centre}; }
    void Deal(const std::vector<blockpuzzle::ShapeId>& shapes, bool isOpening);
    void RollGemFor(BlockData& piece);
    void Place(const BlockData& piece, Vec2i topLeft);
    void Clear(blockpuzzle::Cells lineOrRing);

    const Rules& _rules;
    engine::Random _random;
    JourneyLevelTarget _target, _progress;
    blockpuzzle::BoardContent _board{blockpuzzle::BOARD_SIZE, blockpuzzle::BOARD_SIZE};
    std::vector<BlockData> _tray;
};

/// The moves in which the bot wins the game of this seed. None when it loses.
std::optional<int> MovesToWin(const LevelData& level, const Rules& rules, uint64_t seed);

}  // namespace levels
