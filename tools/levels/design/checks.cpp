/*
 * Goes through a run of levels in order and lists what is wrong with each. One `Seen` is handed
 * from level to level, so that lookalikes and the order in which gems, vases and rocks turn up are
 * judged against the levels before. Badges are checked apart from the rest, since they depend on a
 * level's number and on the length of the run.
 */
#include "levels/design/checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "events/journey/journey_convert_data.h"
#include "levels/bot/level_game.h"
#include "levels/design/figure.h"

using namespace blockpuzzle;

namespace levels {
namespace {

constexpr size_t MOST_GEM_KINDS = 3, MOST_COUNTERS = 5;
/// Two figures that differ in fewer cells look like one.
constexpr int LEAST_DIFFERENCE = 8;

bool Holds(const BoardContent& board, TileType type) {
    return std::ranges::any_of(board, [=](const auto& cell) { return cell && cell->tileType == type; });
}

bool IsSymmetric(const BoardContent& board) {
    return std::ranges::all_of(board.Places(), [&](Vec2i at) { return board[at] == board[Mirrored(at)]; });
}

/// Also by the remote rule that lets the lines through the centre clear.
bool HasFullLineOrRing(Cells occupied) {
    // A footprint as large as the board but with no cells given makes FindClears look at the whole
    // board as it stands, with nothing added.
    const Footprint wholeBoard{.size = Vec2i(BOARD_SIZE)};
    return !FindClears({occupied, GameDefine::MODE_DEAD_BLOCK::DEAD_BLOCK_AND_WIN}, wholeBoard, {0, 0}).IsEmpty();
}

/// Unturned, since rotation can be switched off.
bool DoOpeningPiecesFit(const LevelData& level, Cells occupied) {
    // Each piece is tried on the starting layout by itself, not after the others. The range is
    // checked first, because the number less one picks the footprint.
    return std::ranges::all_of(level.FirstBlockSpawn, [&](int number) {
        return number >= 1 && number <= SHAPE_COUNT && FitsAnywhere({occupied}, FootprintOf(number - 1));
    });
}

bool HasNumberPairGoal(const LevelData& level) {
    switch (level.Mode) {
        case GameMode::Score: return level.targetScore > 0;
        case GameMode::Block: return level.targetBlockScore > 0;
        case GameMode::Gem:
            // The smallest amount of an empty list is undefined, so the check for emptiness has to
            // come first.
            return !level.gemAmount.empty() && level.gemAmount.size() <= MOST_GEM_KINDS &&
                   std::ranges::min(level.gemAmount) > 0;
        default: return false;
    }
}

bool IsBadgeLevel(int number, int levelCount) {
    constexpr int LONG_JOURNEY = 50;
    // A journey of 23 levels has badges at 5, 10, 15, 20 and 23, one of 60 at every tenth level.
    return number == levelCount || number % (levelCount >= LONG_JOURNEY ? 10 : 5) == 0;
}

/// What the levels so far have shown the player.
struct Seen {
    std::vector<Cells> figures;
    bool gems = false, vases = false;

    bool HasLookalike(Cells figure) const {
        // Counts the cells that are occupied in just one of the two, whatever their colours or
        // items. A mirrored pair counts as two: three differing pairs make 6 and are too alike,
        // four make 8 and pass.
        return std::ranges::any_of(
            figures, [&](Cells other) { return ((figure - other) | (other - figure)).Count() < LEAST_DIFFERENCE; });
    }
};

std::vector<std::string> FlawsOf(const LevelData& level, const GemCollector& gemSet, Seen& seen) {
    // A faulty level is not examined further and leaves nothing in `seen`, so later levels are
    // judged as if it were not there.
    if (const std::optional<std::string> fault = journey::FindFault(level, gemSet)) return {*fault};

    const BoardContent board = JourneyConvertData::GenerateBoardJourney(level);
    const Cells occupied = OccupiedCells(board);
    // All of these are worked out before `seen` takes in this level; otherwise it would look like
    // itself. It also means that a gem in the same level does not make way for its vases: an
    // earlier level must have asked for one.
    const std::pair<bool, const char*> demands[] = {
        {!occupied.Has(CENTRE), "its centre is not empty"},
        {IsSymmetric(board), "its layout is lopsided"},
        {!HasFullLineOrRing(occupied), "a line or a ring starts full"},
        {!seen.HasLookalike(occupied), "it looks like an earlier level"},
        {DoOpeningPiecesFit(level, occupied), "an opening piece does not fit"},
        {level.Target.GemTargetList.size() <= MOST_GEM_KINDS, "it asks for more than three kinds of gem"},
        {journey::GoalsOf(level.Target).size() <= MOST_COUNTERS, "the target bar has no room for its targets"},
        {seen.gems || !Holds(board, TileType::Vase), "its vases come before any gem"},
        {seen.vases || !Holds(board, TileType::Rock), "its rocks come before any vase"},
        {HasNumberPairGoal(level), "it has no number-pair goal"},
    };
    seen.figures.push_back(occupied);
    seen.gems |= !level.Target.GemTargetList.empty();
    seen.vases |= level.Target.VaseTarget > 0;

    std::vector<std::string> flaws;
    for (const auto& [isMet, flaw] : demands) {
        if (!isMet) flaws.emplace_back(flaw);
    }
    return flaws;
}

}  // namespace

std::vector<std::string> FindFlaws(std::span<const LevelData> levels, const GemCollector& gemSet, bool hasBadges) {
    const int levelCount = static_cast<int>(levels.size());

    std::vector<std::string> all;
    Seen seen;
    for (int number = 1; const LevelData& level : levels) {
        std::vector<std::string> flaws = FlawsOf(level, gemSet, seen);
        if (hasBadges && level.hasBadge != IsBadgeLevel(number, levelCount)) {
            flaws.emplace_back(level.hasBadge ? "it has a badge out of turn" : "its badge is missing");
        }
        for (const std::string& flaw : flaws) all.push_back(fmt::format("level {}: {}", number, flaw));
        ++number;
    }
    return all;
}

}  // namespace levels
