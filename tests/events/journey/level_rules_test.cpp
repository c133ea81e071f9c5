#include "events/journey/level_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "events/journey/journey_convert_data.h"

namespace journey {
namespace {

/// Three gems of kind 1, two vases and two rocks of kind 0: seven items.
LevelData SevenItemLevel() {
    LevelData level;
    level.Target.GemTargetList = {{1, 3}};
    level.Target.VaseTarget = 2;
    level.Target.RockTargetList = {{0, 2}};
    level.FirstBlockSpawn = {1, 2, 3};
    level.MapMatrix = "3,3,2\n4,4,1";
    level.ColorMatrix = "0,0,1\n20,10,6";
    return level;
}

JourneyLevelTarget NothingOf(const JourneyLevelTarget& target) {
    return {target.GemTargetList, target.RockTargetList};
}

TEST(JourneyLayout, ReadsLikeTheBoardOnScreen) {
    LevelData level;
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
    const std::vector<std::pair<std::string, std::function<void(LevelData&)>>> faults = {
        {"no whole number", [](LevelData& level) { level.MapMatrix = "3,x,2"; }},
        {"no whole number", [](LevelData& level) { level.MapMatrix = ""; }},
        {"no whole number", [](LevelData& level) { level.ColorMatrix = "99999999999"; }},
        {"too short", [](LevelData& level) { level.MapMatrix += "\n1"; }},
        {"smaller", [](LevelData& level) { level.ColorMatrix = "0,0,1"; }},
        {"opening pieces", [](LevelData& level) { level.FirstBlockSpawn.pop_back(); }},
        {"no known kind", [](LevelData& level) { level.MapMatrix = "3,3,2\n4,4,7"; }},
        {"no known kind", [](LevelData& level) { level.ColorMatrix = "0,0,-1\n20,10,6"; }},
        {"no known kind", [](LevelData& level) { level.ColorMatrix = "0,0,1\n29,10,6"; }},
        {"no target", [](LevelData& level) { level.Target = {}; }},
        {"unknown kind",
         [](LevelData& level) {
             level.Target.GemTargetList = {{4, 1}};
         }},
        {"none of",
         [](LevelData& level) {
             level.Target.GemTargetList = {{1, -2}};
         }},
        {"twice",
         [](LevelData& level) {
             level.Target.GemTargetList.push_back({1, 1});
         }},
        {"fewer vases or rocks", [](LevelData& level) { level.Target.VaseTarget = 3; }},
        {"fewer vases or rocks", [](LevelData& level) { level.ColorMatrix = "0,0,1\n20,30,6"; }},
    };

    EXPECT_EQ(FindFault(SevenItemLevel(), gems), std::nullopt);
    for (const auto& [complaint, spoil] : faults) {
        LevelData level = SevenItemLevel();
        spoil(level);
        const std::string fault = FindFault(level, gems).value_or("no fault");
        EXPECT_NE(fault.find(complaint), std::string::npos) << "wanted \"" << complaint << "\", got: " << fault;
    }
}

}  // namespace
}  // namespace journey
