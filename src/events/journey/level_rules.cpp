/*
 * Turns level targets, progress records and board cells into answers: what a hit does to a cell,
 * what it adds to the progress, whether the targets are met, and why a level must be refused.
 * GoalsOf flattens a record into one list of goals, on which the half-way sum, the item marks and
 * the fault checks all build. HitOn decides which vases and rocks can still be collected, so the
 * counts taken from a board follow the same rule as play. FindFault runs its checks in a fixed
 * order, because later ones index, convert or search data that earlier ones have bounded. Nothing
 * is kept between calls; Count changes only the progress record it is given.
 */
#include "events/journey/level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "blockpuzzle/rules/logic/field.h"
#include "engine/base/log.h"
#include "events/journey/journey_convert_data.h"
#include "toolkit/util/text.h"

namespace journey {
namespace {

using Counts = std::vector<KeyValueClass>;
using Fault = std::optional<std::string>;

/// The lists pair up by position. A position whose kinds differ is passed over.
bool AreMet(const Counts& wanted, const Counts& collected, std::string_view mismatchNote) {
    // An empty wanted list is met at once, and extra collected entries are ignored. A collected
    // list that is too short fails: wanting kinds 1 and 2 with only kind 1 recorded ends in false
    // at the second position.
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (i >= collected.size()) return false;
        if (collected[i].key != wanted[i].key) {
            engine::log::Info("{}", mismatchNote);
        } else if (collected[i].value < wanted[i].value) {
            return false;
        }
    }
    return true;
}

// Adds up every kind of item, so the same sum serves a target (items asked for) and a progress
// record (items collected). Negative entries add nothing, since the goals have already raised them
// to 0. The sum is 64-bit because several int amounts together may exceed an int.
int64_t Total(const JourneyLevelTarget& record) {
    int64_t total = 0;
    for (const Goal& goal : GoalsOf(record)) total += goal.amount;
    return total;
}

Goal MakeGoal(TileType type, int key, int amount, int collected) {
    // The amount is raised to 0 first, because std::clamp needs an upper bound that is not below
    // the lower one. An amount of 5 with 2 collected leaves 3, with 7 collected leaves 0, and an
    // amount of -4 becomes 0 with 0 left.
    const int wanted = std::max(amount, 0);
    return {type, key, wanted, wanted - std::clamp(collected, 0, wanted)};
}

/// Whether the journey has a picture for this kind of tile.
bool IsKnown(TileType type, int kind, const GemCollector& gemSet) {
    // Gem and rock kinds are indexes from 0, so the count itself is already out of range. A vase
    // has no kinds, so its key is not looked at.
    switch (type) {
        case TileType::Normal: return kind >= 0;
        case TileType::Vase: return true;
        case TileType::Gem: return kind >= 0 && kind < gemSet.GemCount();
        case TileType::Rock: return kind >= 0 && kind < gemSet.RockCount();
        default: return false;
    }
}

// A vase or rock whose state is neither intact nor cracked would go like a tile, so it does not
// count. Vases match on type alone, because their goal carries NO_KIND instead of a real kind.
bool CountsFor(const TileData& cell, const Goal& goal) {
    return cell.tileType == goal.type && HitOn(cell.tileType, cell.VaseStatus) != Hit::Cleared &&
           (goal.type == TileType::Vase || cell.shapeColorName == goal.key);
}

int CountOnBoard(const blockpuzzle::BoardContent& board, const Goal& goal) {
    return static_cast<int>(std::ranges::count_if(
        board, [&](const std::optional<TileData>& cell) { return cell && CountsFor(*cell, goal); }));
}

// Bounds the size of everything that the later checks walk through, so it has to come before them.
Fault FindListFault(const LevelData& level) {
    const std::pair<std::string_view, size_t> lists[] = {
        {"FirstBlockSpawn", level.FirstBlockSpawn.size()},
        {"gemAmount", level.gemAmount.size()},
        {"GemTargetList", level.Target.GemTargetList.size()},
        {"RockTargetList", level.Target.RockTargetList.size()},
    };
    for (const auto& [name, size] : lists) {
        // cmp_greater compares by value even when one side is signed and the other is not.
        if (std::cmp_greater(size, MOST_ENTRIES)) {
            return fmt::format("its {} has more than {} entries", name, MOST_ENTRIES);
        }
    }
    if (std::max(level.Target.GemString.size(), level.Target.RockString.size()) > MOST_TEXT_BYTES) {
        return fmt::format("a text of its target is longer than {} bytes", MOST_TEXT_BYTES);
    }
    return {};
}

/// Numbers out of these ranges could never be played, or never be won.
Fault FindRangeFault(const LevelData& level) {
    // Shape numbers count from 1. FindOpeningFault later subtracts 1 to get the footprint's index,
    // so a 0 let through here would become -1 there.
    for (const int shape : level.FirstBlockSpawn) {
        if (shape < 1 || shape > blockpuzzle::SHAPE_COUNT) {
            return fmt::format("its FirstBlockSpawn holds {}, which is no shape number from 1 to {}", shape,
                               blockpuzzle::SHAPE_COUNT);
        }
    }
    const std::pair<std::string_view, int> scores[] = {
        {"targetScore", level.targetScore},
        {"targetBlockScore", level.targetBlockScore},
    };
    for (const auto& [name, score] : scores) {
        if (score < 0 || score > MOST_SCORE)
            return fmt::format("its {} is {}, not from 0 to {}", name, score, MOST_SCORE);
    }
    for (const int amount : level.gemAmount) {
        if (amount < 0 || amount > MOST_ITEMS) {
            return fmt::format("its gemAmount holds {}, which is not from 0 to {}", amount, MOST_ITEMS);
        }
    }
    // Tested on the record itself, because GoalsOf leaves out a vase target of 0 or less and the
    // loop below would never see it. Negative gem or rock amounts do reach the goals, but as 0,
    // and FindTargetFault reports those.
    if (level.Target.VaseTarget < 0) return fmt::format("its target asks for {} vases", level.Target.VaseTarget);
    for (const Goal& goal : GoalsOf(level.Target)) {
        if (goal.amount > MOST_ITEMS) {
            return fmt::format("its target asks for {} of kind {}, more than {}", goal.amount, goal.key, MOST_ITEMS);
        }
    }
    return {};
}

/// The board reads a layout only as far as it reaches, so anything but its own size is a mistake.
Fault FindShapeFault(std::string_view name, std::string_view layout) {
    // Only the numbers of lines and values are checked here, not what the values say.
    const std::vector<std::string_view> lines = toolkit::Split(layout, '\n');
    const auto isFull = [](std::string_view line) {
        return toolkit::Split(line, ',').size() == blockpuzzle::BOARD_SIZE;
    };
    if (lines.size() == blockpuzzle::BOARD_SIZE && std::ranges::all_of(lines, isFull)) return {};
    return fmt::format("its {} is not nine lines of nine values", name);
}

/// Unturned, and with a dead centre, since the remote values may have it so.
Fault FindOpeningFault(const LevelData& level, const blockpuzzle::BoardContent& board) {
    const blockpuzzle::Field field{OccupiedCells(board)};
    const auto fits = [&](int number) { return FitsAnywhere(field, blockpuzzle::FootprintOf(number - 1)); };
    // Only the first three pieces are looked at, and a single one that fits is enough.
    if (std::ranges::any_of(level.FirstBlockSpawn | std::views::take(OPENING_PIECES), fits)) return {};
    return "none of its opening pieces fits on its layout";
}

/// The conversion leaves a cell of a negative kind empty, and plays a rock that is neither closed nor cracked as a
/// tile.
Fault FindLayoutFault(const LevelData& level, const blockpuzzle::BoardContent& board, const GemCollector& gemSet) {
    // The raw kinds are read again beside the converted board, since a cell that the conversion
    // left empty no longer shows what the layout said. An empty cell is judged by its raw number
    // alone, a filled one also by its picture. Places are reported counting from 1.
    const blockpuzzle::Grid<int> kinds = JourneyConvertData::GetTileArray(level.MapMatrix);
    for (const Vec2i at : board.Places()) {
        const bool isKnown = kinds[at] >= static_cast<int>(TileType::Empty) &&
                             kinds[at] <= static_cast<int>(TileType::Rock) &&
                             (!board[at] || IsKnown(board[at]->tileType, board[at]->shapeColorName, gemSet));
        if (!isKnown) return fmt::format("the cell in column {} and row {} is of no known kind", at.x + 1, at.y + 1);
        if (board[at] && board[at]->tileType == TileType::Rock && board[at]->VaseStatus != blockpuzzle::INTACT &&
            board[at]->VaseStatus != blockpuzzle::CRACKED) {
            return fmt::format("the rock in column {} and row {} is neither closed nor cracked", at.x + 1, at.y + 1);
        }
    }
    return {};
}

// Expects goals built without progress, so that each amount is the full target.
Fault FindTargetFault(const std::vector<Goal>& goals, const blockpuzzle::BoardContent& board,
                      const GemCollector& gemSet) {
    if (goals.empty()) return "it has no target";
    for (const Goal& goal : goals) {
        // Type and key are compared together, so gem 2 and rock 2 may stand side by side. The goal
        // also matches itself, which is why a duplicate shows as a count above 1.
        const auto isSame = [&](const Goal& other) { return other.type == goal.type && other.key == goal.key; };
        if (!IsKnown(goal.type, goal.key, gemSet)) return fmt::format("its target has the unknown kind {}", goal.key);
        if (goal.amount == 0) return fmt::format("its target asks for none of kind {}", goal.key);
        if (std::ranges::count_if(goals, isSame) > 1) return fmt::format("its target lists kind {} twice", goal.key);
        // Only gems also come with the pieces.
        if (goal.type != TileType::Gem && CountOnBoard(board, goal) < goal.amount) {
            return "its layout holds fewer vases or rocks than its target asks for";
        }
    }
    return {};
}

}  // namespace

// An intact vase or rock takes two hits: the first cracks it, the second collects it. A gem is
// collected by its first hit, whatever its break state.
Hit HitOn(TileType type, int breakState) {
    if (type == TileType::Gem) return Hit::Collected;
    if (type != TileType::Vase && type != TileType::Rock) return Hit::Cleared;
    if (breakState == blockpuzzle::INTACT) return Hit::Cracked;
    return breakState == blockpuzzle::CRACKED ? Hit::Collected : Hit::Cleared;
}

// Gems and rocks need no look at the target, because the progress record drops kinds that it does
// not list. The vases are a bare number without such a list, so the target has to be asked.
void Count(const JourneyLevelTarget& target, JourneyLevelTarget& progress, TileType type, int key, int amount) {
    if (type == TileType::Gem) progress.CollectGem(key, amount);
    if (type == TileType::Rock) progress.CollectRock(key, amount);
    if (type == TileType::Vase && target.VaseTarget > 0) progress.VaseTarget += amount;
}

// The progress must list the same kinds in the same order as the target, as one built from the
// target's lists does. A vase target of 0 is met from the start.
bool IsMet(const JourneyLevelTarget& target, const JourneyLevelTarget& progress) {
    return AreMet(target.GemTargetList, progress.GemTargetList, "Key not pair") &&
           progress.VaseTarget >= target.VaseTarget &&
           AreMet(target.RockTargetList, progress.RockTargetList, "Key rock not pair");
}

bool IsHalfMet(const JourneyLevelTarget& target, const JourneyLevelTarget& progress) {
    // Adding 1 before halving rounds up: 7 items need 4, and 8 need 4 as well. The sums run over
    // all kinds together, so no single kind has to be half done.
    return Total(progress) >= (Total(target) + 1) / 2;
}

// Progress is looked up by key, not by position, so its order does not matter here. Without
// progress, as in the fault checks, the amounts matter and not what remains.
std::vector<Goal> GoalsOf(const JourneyLevelTarget& target, const JourneyLevelTarget& progress) {
    std::vector<Goal> goals;
    for (const auto& [key, amount] : target.GemTargetList) {
        goals.push_back(MakeGoal(TileType::Gem, key, amount, progress.GetNumberOfGem(key)));
    }
    if (target.VaseTarget > 0) {
        goals.push_back(MakeGoal(TileType::Vase, NO_KIND, target.VaseTarget, progress.VaseTarget));
    }
    for (const auto& [key, amount] : target.RockTargetList) {
        goals.push_back(MakeGoal(TileType::Rock, key, amount, progress.GetNumberOfRock(key)));
    }
    return goals;
}

blockpuzzle::GemNeed NeedOf(const KeyValueClass& gemTarget, const JourneyLevelTarget& progress,
                            const blockpuzzle::BoardContent& board) {
    // Widened to 64 bits so that adding the board's gems cannot overflow. With a target of 10, 6
    // collected and 4 on the board, the need is covered but not yet collected.
    const int64_t collected = progress.GetNumberOfGem(gemTarget.key);
    return {.kind = gemTarget.key,
            .isCovered = collected + CountOnBoard(board, {TileType::Gem, gemTarget.key}) >= gemTarget.value,
            .isCollected = collected >= gemTarget.value};
}

blockpuzzle::Items ItemsOn(const blockpuzzle::BoardContent& board, const std::vector<Goal>& goals) {
    blockpuzzle::Items items;
    for (const Vec2i at : board.Places()) {
        if (!board[at]) continue;
        const TileData& cell = *board[at];
        // Once a goal has nothing remaining, its cells are no longer wanted. The two marks are
        // independent: an intact vase that is still asked for is both wanted and whole, a cracked
        // one only wanted.
        const auto asksForIt = [&](const Goal& goal) { return goal.remaining > 0 && CountsFor(cell, goal); };
        if (std::ranges::any_of(goals, asksForIt)) items.wanted |= blockpuzzle::Cells::Of(at);
        if (HitOn(cell.tileType, cell.VaseStatus) == Hit::Cracked) items.whole |= blockpuzzle::Cells::Of(at);
    }
    return items;
}

blockpuzzle::Cells OccupiedCells(const blockpuzzle::BoardContent& board) {
    blockpuzzle::Cells cells;
    for (const Vec2i at : board.Places()) {
        if (board[at]) cells |= blockpuzzle::Cells::Of(at);
    }
    return cells;
}

// Returns the first fault found, so the order decides which message is seen. Sizes and ranges come
// first, then the shape of the layouts, and only then is the board built for the checks that need
// it.
Fault FindFault(const LevelData& level, const GemCollector& gemSet) {
    if (std::ssize(level.FirstBlockSpawn) < OPENING_PIECES) return "it has fewer than three opening pieces";
    if (Fault fault = FindListFault(level)) return fault;
    if (Fault fault = FindRangeFault(level)) return fault;
    if (level.Mode < GameMode::Classic || level.Mode > GameMode::Score) return "its number-pair mode is unknown";
    if (Fault fault = FindShapeFault("MapMatrix", level.MapMatrix)) return fault;
    if (Fault fault = FindShapeFault("ColorMatrix", level.ColorMatrix)) return fault;

    blockpuzzle::BoardContent board;
    // A layout that the conversion rejects becomes an ordinary fault with the error's own text,
    // instead of an exception for the caller.
    try {
        board = JourneyConvertData::GenerateBoardJourney(level);
    } catch (const engine::Error& error) {
        return error.what();
    }
    if (Fault fault = FindLayoutFault(level, board, gemSet)) return fault;
    if (Fault fault = FindTargetFault(GoalsOf(level.Target), board, gemSet)) return fault;
    return FindOpeningFault(level, board);
}

}  // namespace journey
