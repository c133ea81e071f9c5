// The rules of a journey level on the block board, with no scene behind them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "blockpuzzle/rules/block_records.h"
#include "blockpuzzle/rules/logic/move_picker.h"
#include "events/journey/journey_data.h"

namespace journey {

constexpr int OPENING_PIECES = 3;
/// A rock's value in a layout is its kind plus this much for each hit that it still takes.
constexpr int ROCK_STATE_STEP = 10;
/// The key of the vase target, which has no kinds.
constexpr int NO_KIND = -1;

/// What one cleared line or ring does to a cell. A cell on two of them is hit twice.
enum class Hit {
    Cleared,    ///< it goes like any tile
    Cracked,    ///< it stays, cracked
    Collected,  ///< it goes, and counts
};

Hit HitOn(TileType type, int breakState);

/// Counts collected items into `progress`. What the level does not ask for counts for nothing.
void Count(const JourneyLevelTarget& target, JourneyLevelTarget& progress, TileType type, int key, int amount);

bool IsMet(const JourneyLevelTarget& target, const JourneyLevelTarget& progress);
/// Whether at least half of all the items, rounded up, are collected: what a revive takes.
bool IsHalfMet(const JourneyLevelTarget& target, const JourneyLevelTarget& progress);

/// One target of a level, and how much of it is left.
struct Goal {
    TileType type = TileType::Gem;
    int key = NO_KIND;
    int amount = 0;
    int remaining = 0;

    bool operator==(const Goal&) const = default;
};

/// In the order of every display: the gems, the vase, the rocks.
std::vector<Goal> GoalsOf(const JourneyLevelTarget& target, const JourneyLevelTarget& progress = {});

/// Where one gem target stands, for the deal.
blockpuzzle::GemNeed NeedOf(const KeyValueClass& gemTarget, const JourneyLevelTarget& progress,
                            const blockpuzzle::BoardContent& board);

/// The board's items, as a player with these goals sees them.
blockpuzzle::Items ItemsOn(const blockpuzzle::BoardContent& board, const std::vector<Goal>& goals);

/// The cells that hold something.
blockpuzzle::Cells OccupiedCells(const blockpuzzle::BoardContent& board);

/// Why a level cannot be played, or won, with these gems and rocks. None when it can.
std::optional<std::string> FindFault(const LevelData& level, const GemCollector& gemSet);

}  // namespace journey
