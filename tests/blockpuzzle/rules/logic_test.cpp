/*
 * Checks the board's rules one at a time: how pieces turn and fit, which lines and rings a drop
 * clears, and how combos, gem rolls and restart layouts come out. Pieces are drawn as text, with a
 * slash between rows and # for a cell, and turned into footprints or cell sets. Expected results
 * are written out by hand, and no test draws a random number.
 */
#include <gtest/gtest.h>

#include "blockpuzzle/rules/logic/field.h"
#include "blockpuzzle/rules/logic/gems.h"
#include "blockpuzzle/rules/logic/layouts.h"
#include "blockpuzzle/rules/logic/scoring.h"

namespace blockpuzzle {
namespace {

using enum GameDefine::MODE_DEAD_BLOCK;

Footprint Piece(std::string_view picture) {
    return Footprint::Of(ParseShape(picture));
}

TEST(BlockShapes, TurnClockwiseWithTheirGem) {
    Shape shape = ParseShape("#../###");
    // Coordinates are x, then y, so the gem in the top left corner turns to the top right, (1, 0).
    shape(0, 0) = GEM_CELL;

    Shape turned = ParseShape("##/#./#.");
    turned(1, 0) = GEM_CELL;
    EXPECT_EQ(shape.Turned(), turned);
    EXPECT_EQ(Footprint::Of(shape).Turned(), Footprint::Of(turned));
    EXPECT_EQ(turned.Turned().Turned().Turned(), shape);
}

TEST(BlockShapes, TheTableHasNoTwinsAndIsClosedUnderTurning) {
    for (const Shape& shape : ShapeTable()) {
        EXPECT_EQ(std::ranges::count(ShapeTable(), shape), 1);
        EXPECT_EQ(std::ranges::count(ShapeTable(), shape.Turned()), 1);
    }
    EXPECT_EQ(ShapeOf(-5), ParseShape("###/###/###"));
    EXPECT_EQ(ShapeOf(99), ParseShape("#"));
}

TEST(BlockField, APieceFitsOnFreeCellsWithItsWholeMatrixOnTheBoard) {
    const Footprint padded = Piece(".#./.#./.#.");
    const Field field{Cells::Of({1, 6})};
    // At {4, 3} an empty column of the matrix covers the dead centre, which does no harm; at {3,
    // 3} the filled column hits it. {0, 4} hits the occupied (1, 6). {7, 0} and {-1, 0} have their
    // filled cells on the board, but an empty column outside it.
    const std::pair<Vec2i, bool> cases[] = {{{0, 0}, true},  {{6, 6}, true},  {{4, 3}, true},   {{3, 3}, false},
                                            {{0, 4}, false}, {{7, 0}, false}, {{-1, 0}, false}, {{0, 7}, false}};
    for (const auto& [topLeft, fits] : cases) {
        EXPECT_EQ(Fits(field, padded, topLeft), fits) << topLeft.x << ", " << topLeft.y;
    }
    EXPECT_TRUE(Fits({.centre = NO_DEAD_BLOCK}, padded, {3, 3}));
}

TEST(BlockField, APieceThatFitsOnlyTurnedIsAMoveOnlyWhileRotationIsOn) {
    // The hole in the corner is "###/#.." after one clockwise turn.
    const Field field{~Piece("##/.#/.#").cells.Moved({7, 6})};
    EXPECT_FALSE(FitsAnywhere(field, Piece("###/#.."), false));
    EXPECT_TRUE(FitsAnywhere(field, Piece("###/#.."), true));
    EXPECT_FALSE(FitsAnywhere(field, Piece("###/..#"), true)) << "its mirror image";
}

TEST(BlockField, LinesThroughTheCentreClearByTheMode) {
    const Cells cross = (Cells::VerticalLine(4) | Cells::HorizontalLine(4)) - Cells::Of(CENTRE);
    for (const Vec2i gap : {Vec2i(4, 0), Vec2i(8, 4)}) {
        const auto linesIn = [&](GameDefine::MODE_DEAD_BLOCK mode, Cells more = {}) {
            // Where a line clears, the other line of the cross is just as full, but the dropped
            // cell does not touch it, so the count is 1 and not 2.
            return FindClears({(cross | more) - Cells::Of(gap), mode}, Piece("#"), gap).LineCount();
        };
        EXPECT_EQ(linesIn(DEFAULT), 0);
        EXPECT_EQ(linesIn(DEAD_BLOCK_AND_WIN), 1);
        EXPECT_EQ(linesIn(NO_DEAD_BLOCK), 0);
        EXPECT_EQ(linesIn(NO_DEAD_BLOCK, Cells::Of(CENTRE)), 1);
    }
}

TEST(BlockField, RingsCountForOneTwoAndThreeLinesAndClearWithTheLinesTheyCross) {
    int lines = 0;
    for (const Ring ring : RINGS) {
        Cells inOrder;
        for (const Vec2i cell : RingOrder(ring)) inOrder |= Cells::Of(cell);
        EXPECT_EQ(inOrder, RingCells(ring));

        const Vec2i gap = RingOrder(ring).back();
        const Cells bystander = Cells::Of({0, 0});
        Field field{(inOrder | Cells::VerticalLine(gap.x) | bystander) - Cells::Of(gap)};
        // The nth ring counts as n lines, and the column through the gap adds one: 2 for the first
        // ring, 3 for the second.
        EXPECT_EQ(Drop(field, Piece("#"), gap).LineCount(), ++lines + 1);
        EXPECT_EQ(field.occupied, bystander);
    }
}

TEST(BlockScoring, AComboLastsThroughTwoEmptyDrops) {
    using enum HeartChange;
    struct Drop {
        int lines, points;
        HeartChange heart;
    };
    // The points fit a multiplier that grows with each clearing drop: 10 x 1, 20 x 2, 10 x 3, 300
    // x 4. Two empty drops in a row leave it alone; the third ends it, so three lines then bring
    // 60 x 1.
    const Drop game[] = {{1, 10, Stop},    {2, 40, Stop},    {0, 0, Stop},     {1, 30, Burst},
                         {0, 0, None},     {0, 0, LastDrop}, {6, 1200, Burst}, {0, 0, None},
                         {0, 0, LastDrop}, {0, 0, Stop},     {3, 60, Stop}};

    Combo combo;
    for (const Drop& drop : game) {
        SCOPED_TRACE(&drop - game);
        EXPECT_EQ(ScoreLines(combo, drop.lines), drop.points);
        EXPECT_EQ(AdvanceHeart(combo, drop.lines), drop.heart);
    }
}

TEST(BlockGems, TheOpenKindsShareTheChance) {
    constexpr GemNeed OPEN{3}, ALSO_OPEN{5}, COVERED{7, true}, COLLECTED{9, true, true};
    struct Case {
        std::vector<GemNeed> needs;
        GemChance chance;
        std::map<int, int> rollsByKind;
    };
    const Case cases[] = {
        {{OPEN, ALSO_OPEN}, {50, 10}, {{3, 25}, {5, 25}}},
        {{COVERED, OPEN}, {50, 10}, {{3, 50}}},
        {{COLLECTED, COVERED}, {50, 10}, {{7, 10}}},
        {{COVERED}, {30, 30}, {}},
        {{COLLECTED}, {50, 10}, {}},
        {{}, {50, 10}, {}},
    };
    for (const Case& test : cases) {
        std::map<int, int> rolls;
        // Trying the 100 rolls once each replaces chance by a count: a chance of 50 shared by two
        // open kinds must give 25 each.
        for (int roll = 0; roll < 100; ++roll) ++rolls[GemForRoll(test.needs, test.chance, roll)];
        rolls.erase(NO_GEM);
        EXPECT_EQ(rolls, test.rollsByKind) << "case " << &test - cases;
    }
}

TEST(BlockLayouts, RestartLayoutsHaveTheirSizesAndNoFullLine) {
    const int counts[RESTART_LAYOUT_COUNT] = {22, 21, 38, 38, 32, 33};
    for (int index = 0; index < RESTART_LAYOUT_COUNT; ++index) {
        // An empty footprint as large as the board adds nothing, but lets FindClears look at all
        // the layout's own lines.
        const Clears full = FindClears({RestartLayout(index)}, {.size = Vec2i(BOARD_SIZE)}, {0, 0});
        EXPECT_EQ(RestartLayout(index).Count(), counts[index]);
        EXPECT_TRUE(full.vertical.none() && full.horizontal.none());
    }
}

}  // namespace
}  // namespace blockpuzzle
