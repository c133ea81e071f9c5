/*
 * Has the bot play seeded games of each level and records how many moves its wins took. The
 * threads draw levels from a shared counter, and each writes just the records of the levels it
 * drew, so the records need no lock and keep the order of the levels.
 */
#include "levels/bot/trials.h"

#include <algorithm>
#include <atomic>
#include <future>

namespace levels {
namespace {

Record Try(const LevelData& level, const Rules& rules, int games) {
    Record record{.games = games};
    for (int seed = 1; seed <= games; ++seed) {
        if (const std::optional<int> moves = MovesToWin(level, rules, seed)) record.movesOfWins.push_back(*moves);
    }
    std::ranges::sort(record.movesOfWins);
    return record;
}

}  // namespace

int Record::WinPercent() const {
    // Rounded down: 2 wins in 3 games are 66.
    return games > 0 ? static_cast<int>(std::ssize(movesOfWins) * 100 / games) : 0;
}

int Record::MedianMoves() const {
    // Relies on the sorted list. Of an even number it takes the upper middle one: 10, 12, 20, 30
    // give 20.
    return movesOfWins.empty() ? 0 : movesOfWins[movesOfWins.size() / 2];
}

std::vector<Record> RunTrials(std::span<const LevelData> levels, const Rules& rules, int games, int jobs) {
    std::vector<Record> records(levels.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < levels.size(); index = next++) {
            records[index] = Try(levels[index], rules, games);
        }
    };

    std::vector<std::future<void>> workers;
    for (int job = 0; job < jobs; ++job) workers.push_back(std::async(std::launch::async, work));
    // Passes on an exception that ended a worker.
    for (std::future<void>& worker : workers) worker.get();
    return records;
}

}  // namespace levels
