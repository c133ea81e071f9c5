#pragma once

#include <span>
#include <vector>

#include "levels/bot/level_game.h"

namespace levels {

/// How the bot fared at one level.
struct Record {
    int games = 0;
    std::vector<int> movesOfWins;  ///< shortest first

    int WinPercent() const;
    /// Of the games that it won; 0 with none.
    int MedianMoves() const;
};

/// Plays each level with the seeds from 1 to `games`, on this many threads.
std::vector<Record> RunTrials(std::span<const LevelData> levels, const Rules& rules, int games, int jobs);

}  // namespace levels
