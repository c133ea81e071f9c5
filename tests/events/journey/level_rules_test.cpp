/*
 * Checks the rules of a journey level without launching the game: how the two layout texts become
 * a board, what a hit does to a tile, how progress counts against a target, and which faults make
 * a level unplayable. The tests of targets and faults start from SevenItemLevel(), which
 * FindFault() accepts, and Layout() fills its matrices up to the size of the board. Reading and
 * checking differ in strictness: GenerateBoardJourney() makes a board even from uneven text, while
 * FindFault() names what is wrong with it.
 */
#include "events/journey/level_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "events/journey/journey_convert_data.h"

namespace journey {
namespace {

/// A layout with these values at the start of its first lines, and 0 everywhere else.
std::string Layout(const std::vector<std::string>& starts, const std::string& elsewhere = "0") {
    std::string layout;
    for (int row = 0; row < blockpuzzle::BOARD_SIZE; ++row) {
        std::string line = row < std::ssize(starts) ? starts[row] : "";
        // A line that is not empty holds one value more than it has commas: "3,3,2" has 2 + 1 = 3
        // and gets six more. A start with nine values or more is left as it is, so a test can also
        // make a line too long.
        for (int column = static_cast<int>(std::ranges::count(line, ',')) + !line.empty();
             column < blockpuzzle::BOARD_SIZE; ++column) {
            line += (line.empty() ? "" : ",") + elsewhere;
        }
        layout += (row > 0 ? "\n" : "") + line;
    }
    return layout;
}

/// Three gems of kind 1, two vases and two rocks of kind 0: seven items.
LevelData SevenItemLevel() {
    // In ColorMatrix a rock's number holds its state in the tens and its kind in the units: 20 is
    // whole and 10 is cracked, both of kind 0. The board has one gem although three are wanted.
    // FindFault() accepts that for gems, but not for vases and rocks.
    LevelData level;
    level.Target.GemTargetList = {{1, 3}};
    level.Target.VaseTarget = 2;
    level.Target.RockTargetList = {{0, 2}};
    level.FirstBlockSpawn = {1, 2, 3};
    level.MapMatrix = Layout({"3,3,2", "4,4,1"});
    level.ColorMatrix = Layout({"0,0,1", "20,10,6"});
    return level;
}

JourneyLevelTarget NothingOf(const JourneyLevelTarget& target) {
    // Progress is kept for the kinds that the target asks for, so it is built from the target's
    // own lists and starts with nothing collected.
    return {target.GemTargetList, target.RockTargetList};
}

TEST(JourneyLayout, ReadsLikeTheBoardOnScreen) {
    LevelData level;
    // Spaces, a tab, a carriage return and a plus sign do not disturb the reading. The -1 gives an
    // empty cell, the tenth value of the second line is dropped, and the seven missing lines stay
    // empty, which leaves four tiles.
    level.MapMatrix = "0,0,0,0,0,0,0,0, 2\r\n-1,4,4,+3,0,0,0,0,0,1";
    level.ColorMatrix = "0,0,0,0,0,0,0,0,\t3\n0,23,11,5,0,0,0,0,0";

    const auto board = JourneyConvertData::GenerateBoardJourney(level);

    ASSERT_EQ(board.Size(), Vec2i(9, 9));
    EXPECT_EQ(board(8, 0), TileData(TileType::Gem, 3));
    EXPECT_EQ(board(1, 1), TileData(TileType::Rock, 3));
    EXPECT_EQ(board(2, 1)->shapeColorName, 1);
    EXPECT_EQ(board(2, 1)->VaseStatus, blockpuzzle::CRACKED);
    EXPECT_EQ(board(3, 1), TileData(TileType::Vase, 5));
    EXPECT_EQ(std::ranges::count_if(board, [](const auto& cell) { return cell.has_value(); }), 4);
}

TEST(JourneyRules, VasesAndRocksTakeTwoHitsAndGemsOne) {
    for (const TileType type : {TileType::Vase, TileType::Rock}) {
        // The number is the state in which the hit finds the tile: 2 is whole and 1 is cracked.
        // For a vase or a rock, 0 and 3 are no valid states, and the tile is then cleared without
        // being collected. A gem needs one hit even with a 2.
        EXPECT_EQ(HitOn(type, 2), Hit::Cracked);
        EXPECT_EQ(HitOn(type, 1), Hit::Collected);
        EXPECT_EQ(HitOn(type, 0), Hit::Cleared);
        EXPECT_EQ(HitOn(type, 3), Hit::Cleared);
    }
    EXPECT_EQ(HitOn(TileType::Gem, 2), Hit::Collected);
    EXPECT_EQ(HitOn(TileType::Normal, 2), Hit::Cleared);
}

TEST(JourneyRules, HalfOfTheItemsEarnsAReviveAndAllOfThemTheLevel) {
    const JourneyLevelTarget target = SevenItemLevel().Target;
    JourneyLevelTarget progress = NothingOf(target);
    const std::vector<std::pair<TileType, int>> items = {
        {TileType::Vase, NO_KIND}, {TileType::Gem, 1}, {TileType::Rock, 0},      {TileType::Gem, 1},
        {TileType::Rock, 0},       {TileType::Gem, 1}, {TileType::Vase, NO_KIND}};

    // Kinds that the level does not ask for, although it asks for them of the other type.
    Count(target, progress, TileType::Gem, 0, 9);
    Count(target, progress, TileType::Rock, 1, 9);
    // The nine gems and nine rocks of unwanted kinds must not have counted. Half of seven is 3.5,
    // so the fourth item is the first to earn the revive, with all three types added together.
    for (int collected = 1; const auto& [type, key] : items) {
        Count(target, progress, type, key, 1);
        EXPECT_EQ(IsHalfMet(target, progress), collected >= 4) << collected;
        EXPECT_EQ(IsMet(target, progress), collected == 7) << collected;
        ++collected;
    }
}

TEST(JourneyRules, GoalsListGemsVaseRocksWithWhatIsLeft) {
    const JourneyLevelTarget target = SevenItemLevel().Target;
    JourneyLevelTarget progress = NothingOf(target);
    // Five gems against three wanted leave 0, not -2. One of two vases is still missing, and both
    // rocks are. The numbers in a Goal are what is wanted and then what is left.
    progress.CollectGem(1, 5);
    progress.VaseTarget = 1;

    EXPECT_EQ(
        GoalsOf(target, progress),
        (std::vector<Goal>{{TileType::Gem, 1, 3, 0}, {TileType::Vase, NO_KIND, 2, 1}, {TileType::Rock, 0, 2, 2}}));
}

TEST(JourneyRules, ACopiedTargetLeavesOnlyTheRockNoteBehind) {
    LevelData downloaded = SevenItemLevel();
    downloaded.Target.GemString = "[1:3]";
    downloaded.Target.RockString = "[0:2]";
    LevelData builtIn;
    builtIn.CopyOnlyData(downloaded);

    // The same expectations hold for both ways of copying, CopyOnlyData() and the copy
    // constructor.
    const auto expectCopied = [&](const JourneyLevelTarget& copy) {
        EXPECT_EQ(copy.GemString, "[1:3]");
        EXPECT_EQ(copy.GemTargetList, downloaded.Target.GemTargetList);
        EXPECT_EQ(copy.VaseTarget, 2);
        EXPECT_EQ(copy.RockTargetList, downloaded.Target.RockTargetList);
        EXPECT_EQ(copy.RockString, "");
    };
    expectCopied(builtIn.Target);
    expectCopied(JourneyLevelTarget(downloaded.Target));
}

TEST(JourneyRules, FindsWhatMakesALevelUnplayable) {
    const GemCollector gems = JourneyAsset::Of({.place = "harbour"}).gemSet;
    std::string line = "0";
    for (int column = 1; column < 1000; ++column) line += ",0";
    std::string huge = line;
    for (int row = 1; row < 1000; ++row) huge += "\n" + line;
    // Each entry pairs a part of the expected complaint with a change that spoils a good level.
    // The text is searched for inside the whole fault, so an entry may give just the words that
    // matter.
    const std::vector<std::pair<std::string, std::function<void(LevelData&)>>> faults = {
        {"no whole number", [](LevelData& level) { level.MapMatrix = Layout({"3,x,2"}); }},
        {"no whole number", [](LevelData& level) { level.ColorMatrix = Layout({"99999999999"}); }},
        {"MapMatrix is not nine lines of nine", [](LevelData& level) { level.MapMatrix = ""; }},
        {"MapMatrix is not nine lines of nine", [](LevelData& level) { level.MapMatrix += "\n1,0,0,0,0,0,0,0,0"; }},
        {"MapMatrix is not nine lines of nine", [](LevelData& level) { level.MapMatrix += "\n"; }},
        {"MapMatrix is not nine lines of nine",
         [](LevelData& level) { level.MapMatrix.resize(level.MapMatrix.size() - 2); }},
        {"MapMatrix is not nine lines of nine", [&](LevelData& level) { level.MapMatrix = huge; }},
        {"ColorMatrix is not nine lines of nine", [](LevelData& level) { level.ColorMatrix = "0,0,1\n20,10,6"; }},
        {"ColorMatrix is not nine lines of nine",
         [](LevelData& level) {
             level.ColorMatrix = Layout({"0,0,1,0,0,0,0,0,0,0", "20,10,6"});
         }},
        {"opening pieces", [](LevelData& level) { level.FirstBlockSpawn.pop_back(); }},
        {"FirstBlockSpawn has more than 100", [](LevelData& level) { level.FirstBlockSpawn.resize(101, 1); }},
        {"gemAmount has more than 100", [](LevelData& level) { level.gemAmount.resize(101, 1); }},
        {"RockTargetList has more than 100", [](LevelData& level) { level.Target.RockTargetList.resize(101); }},
        {"text of its target is longer", [](LevelData& level) { level.Target.GemString.resize(1001, '['); }},
        {"no known kind",
         [](LevelData& level) {
             level.MapMatrix = Layout({"3,3,2", "4,4,7"});
         }},
        {"no known kind",
         [](LevelData& level) {
             level.ColorMatrix = Layout({"0,0,-1", "20,10,6"});
         }},
        {"no known kind",
         [](LevelData& level) {
             // State 2 is valid, but the gem set has no kind 9.
             level.ColorMatrix = Layout({"0,0,1", "29,10,6"});
         }},
        {"no target", [](LevelData& level) { level.Target = {}; }},
        {"unknown kind",
         [](LevelData& level) {
             level.Target.GemTargetList = {{4, 1}};
         }},
        {"none of kind",
         [](LevelData& level) {
             level.Target.GemTargetList = {{1, -2}};
         }},
        {"twice",
         [](LevelData& level) {
             level.Target.GemTargetList.push_back({1, 1});
         }},
        {"fewer vases or rocks", [](LevelData& level) { level.Target.VaseTarget = 3; }},
        {"the rock in column 2 and row 2 is neither closed nor cracked",
         [](LevelData& level) {
             // 30 would be state 3, and the 1 in the next entry state 0, while a rock on the board
             // has to be in state 2 or 1. The complaint counts columns and rows from 1, unlike
             // board(x, y).
             level.ColorMatrix = Layout({"0,0,1", "20,30,6"});
         }},
        {"the rock in column 1 and row 2 is neither closed nor cracked",
         [](LevelData& level) {
             level.ColorMatrix = Layout({"0,0,1", "1,10,6"});
         }},
        {"the cell in column 1 and row 1 is of no known kind",
         [](LevelData& level) { level.MapMatrix = Layout({}, "-1"); }},
        {"its FirstBlockSpawn holds 0, which is no shape number from 1 to 41",
         [](LevelData& level) {
             // All three numbers are out of range, and the complaint names the first.
             level.FirstBlockSpawn = {0, -1, 99999};
         }},
        {"its FirstBlockSpawn holds 42",
         [](LevelData& level) {
             // The fourth piece is checked as well, although just three are dealt at the opening.
             level.FirstBlockSpawn = {1, 2, 3, 42};
         }},
        {"its targetScore is 2147483647, not from 0 to 99999", [](LevelData& level) { level.targetScore = INT32_MAX; }},
        {"its targetBlockScore is -1", [](LevelData& level) { level.targetBlockScore = -1; }},
        {"its gemAmount holds 1000, which is not from 0 to 999",
         [](LevelData& level) {
             level.gemAmount = {3, 1000};
         }},
        {"its target asks for 2147483647 of kind 1, more than 999",
         [](LevelData& level) {
             level.Target.GemTargetList = {{1, INT32_MAX}};
         }},
        {"its target asks for -1 vases", [](LevelData& level) { level.Target.VaseTarget = -1; }},
        // A full board, and one whose only empty cell is the centre, which may be dead.
        {"none of its opening pieces fits",
         [](LevelData& level) {
             level.MapMatrix = Layout({"3,3,2", "4,4,1"}, "1");
         }},
        {"none of its opening pieces fits",
         [](LevelData& level) {
             level.MapMatrix = Layout({"3,3,2", "4,4,1", "1", "1", "1,1,1,1,0"}, "1");
             level.FirstBlockSpawn = {41, 41, 41};
         }},
    };

    // The unspoiled level has to pass, or a complaint below could come from the level itself and
    // not from the change. The second level shows that the limits themselves are still allowed.
    EXPECT_EQ(FindFault(SevenItemLevel(), gems), std::nullopt);
    LevelData atTheEdges = SevenItemLevel();
    atTheEdges.targetScore = atTheEdges.targetBlockScore = MOST_SCORE;
    atTheEdges.gemAmount = {0, MOST_ITEMS};
    atTheEdges.Target.GemTargetList = {{1, MOST_ITEMS}};
    atTheEdges.FirstBlockSpawn = {1, 41, 2};
    EXPECT_EQ(FindFault(atTheEdges, gems), std::nullopt);
    for (const auto& [complaint, spoil] : faults) {
        LevelData level = SevenItemLevel();
        spoil(level);
        const std::string fault = FindFault(level, gems).value_or("no fault");
        EXPECT_NE(fault.find(complaint), std::string::npos) << "wanted \"" << complaint << "\", got: " << fault;
    }
}

TEST(JourneyRules, OneOpeningPieceThatFitsIsEnough) {
    const GemCollector gems = JourneyAsset::Of({.place = "harbour"}).gemSet;
    LevelData level = SevenItemLevel();
    // Two cells are free: the centre, which does not count as room, and the bottom right corner,
    // where the single cell fits.
    level.MapMatrix = Layout({"3,3,2", "4,4,1", "1", "1", "1,1,1,1,0", "1", "1", "1", "1,1,1,1,1,1,1,1,0"}, "1");
    level.FirstBlockSpawn = {1, 2, 1};  // the first two shapes do not fit; 41, the single cell, would
    EXPECT_NE(FindFault(level, gems), std::nullopt);
    level.FirstBlockSpawn = {1, 41, 2, 1};
    EXPECT_EQ(FindFault(level, gems), std::nullopt);
    level.FirstBlockSpawn = {1, 2, 3, 41};  // only three are dealt
    EXPECT_NE(FindFault(level, gems), std::nullopt);
}

}  // namespace
}  // namespace journey
