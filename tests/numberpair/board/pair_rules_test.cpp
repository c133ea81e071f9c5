/*
 * Checks which numbers pair and when the way between them is open, then the hint, the bars drawn
 * between two cells and the making of opening numbers. Boards come from pictures, with no game
 * launched. The random hint test searches by brute force with the same value and path rules that
 * the first tests pin down by example, so when those fail, look there first.
 */
#include "numberpair/board/model/pair_rules.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "numberpair/board/board_picture.h"
#include "numberpair/board/model/opening_numbers.h"
#include "numberpair/board/view/hint_connector.h"

namespace numberpair {
namespace {

TEST(PairRules, ValuesPairWhenEqualOrTen) {
    using enum NumberCombineResult;
    EXPECT_EQ(CombineValues(4, 4), SAME_VALUE);
    EXPECT_EQ(CombineValues(3, 7), ADDITIONAL);
    // Two fives are equal and also make ten; the sum takes precedence.
    EXPECT_EQ(CombineValues(5, 5), ADDITIONAL);
    EXPECT_EQ(CombineValues(3, 6), WRONG_COMBINE);
    // Equal values below 1 are not numbers in play and must not pair.
    EXPECT_EQ(CombineValues(-1, -1), WRONG_COMBINE);
    EXPECT_EQ(CombineValues(0, 0), WRONG_COMBINE);
}

TEST(PairRules, CellsSeeEachOtherOnlyAcrossOpenOnes) {
    // A path may run along a line, down a column, on a diagonal or around one line end, over
    // cleared cells only. In "around the end" it goes from (6, 0) over the two last cells and (0,
    // 1) to (1, 1). A whole cleared line between two ends is already too far.
    const struct {
        const char* what;
        Picture picture;
        Vec2i first, second;
        bool isOpen;
    } cases[] = {
        {"along a line", {"3..712345"}, {0, 0}, {3, 0}, true},
        {"a number between", {"494123456"}, {0, 0}, {2, 0}, false},
        {"a block between", {"4#4123456"}, {0, 0}, {2, 0}, false},
        {"down a column", {"211111111", ".11111111", "811111111"}, {0, 0}, {0, 2}, true},
        {"a blocked column", {"211111111", "#11111111", "811111111"}, {0, 0}, {0, 2}, false},
        {"around the end", {"1111113..", ".71111111"}, {6, 0}, {1, 1}, true},
        {"a number before the end", {"1111113.1", ".71111111"}, {6, 0}, {1, 1}, false},
        {"never around two ends", {"111111113", ".........", "711111111"}, {8, 0}, {0, 2}, false},
        {"diagonal neighbours", {"111311111", "111171111"}, {3, 0}, {4, 1}, true},
        {"a far diagonal", {"111131111", "111.11111", "117111111"}, {4, 0}, {2, 2}, true},
        {"a blocked diagonal", {"111131111", "111#11111", "117111111"}, {4, 0}, {2, 2}, false},
        {"a knight's move", {"3........", "1........", ".7......."}, {0, 0}, {1, 2}, false},
        {"with itself", {"555555555"}, {2, 0}, {2, 0}, false},
    };
    for (const auto& test : cases) {
        const Grid board = BoardOf(test.picture);
        EXPECT_EQ(IsPathOpen(board, test.first, test.second, LINE_WIDTH), test.isOpen) << test.what;
        // The player may press either cell first, so the answer must not depend on the order.
        EXPECT_EQ(IsPathOpen(board, test.second, test.first, LINE_WIDTH), test.isOpen) << test.what << ", backward";
    }
}

TEST(PairRules, HintLooksDownBeforeItLooksAlong) {
    // The 2 at the top left pairs with the 2 beside it and, over a cleared cell, with the 8 below.
    // The hint has to choose the 8.
    const Hint hint = FindHint(BoardOf({"22_______", ".1_______", "83_______"}));
    ASSERT_TRUE(hint.found);
    EXPECT_EQ(hint.from.Position(), Vec2i(0, 0));
    EXPECT_EQ(hint.to.Position(), Vec2i(0, 2));
}

// A hint that cannot be played, or a game lost with a pair still on the board, would both come from here.
TEST(PairRules, HintFindsAPairExactlyWhenOneCanBePlayed) {
    // The fixed seed gives the same boards on each run, so a failure can be repeated.
    engine::Random random(7);
    int withoutPair = 0;
    for (int round = 0; round < 1500; ++round) {
        Picture picture(4, std::string(LINE_WIDTH, '.'));
        for (std::string& line : picture) {
            line[random.Range(0, LINE_WIDTH)] = '#';
            // Digits may land on the block or on each other, so a line ends up with one or two
            // numbers and at most one block.
            for (int count = 0; count < 2; ++count) line[random.Range(0, LINE_WIDTH)] = '0' + random.Range(1, 10);
        }
        const Grid board = BoardOf(picture);
        const auto isPlayable = [&](const ZqBoardItemData& a, const ZqBoardItemData& b) {
            return ValidMatch(a.value, b.value) && IsPathOpen(board, a.Position(), b.Position(), LINE_WIDTH);
        };

        bool hasPair = false;
        const Cells numbers = board.ToList(&ZqBoardItemData::IsInPlay);
        // Each number is also tried against itself, which does no harm because a path from a cell
        // to itself is never open.
        for (const auto& a : numbers) hasPair |= std::ranges::any_of(numbers, std::bind_front(isPlayable, a));

        const Hint hint = FindHint(board);
        ASSERT_EQ(hint.found, hasPair) << testing::PrintToString(picture);
        ASSERT_TRUE(!hint.found || isPlayable(hint.from, hint.to)) << testing::PrintToString(picture);
        withoutPair += !hasPair;
    }
    // Guards the test itself: without enough boards that lack a pair, a hint that finds one
    // everywhere would pass.
    EXPECT_GT(withoutPair, 100);
}

TEST(PairRules, ConnectorBarsReachFromOneCellToTheOther) {
    const struct {
        Vec2i a, b;
        float angle, length;
    } cases[] = {{{5, 0}, {2, 0}, 0, 3.2f},
                 {{0, 1}, {0, 3}, -90, 2.1f},
                 {{4, 4}, {5, 5}, -45, 1.5f},
                 {{4, 4}, {6, 2}, -135, 3},
                 {{7, 3}, {1, 4}, 0, 4}};
    for (const auto& test : cases) {
        // The first bar is the only one needed unless the pair goes around the end of a line, as
        // in the last case, whose second bar is checked below.
        const ConnectorBar bar = ConnectorBars(test.a, test.b).front();
        EXPECT_FLOAT_EQ(bar.angle, test.angle);
        EXPECT_FLOAT_EQ(bar.length, test.length);
    }

    const ConnectorBar entering = ConnectorBars({7, 3}, {1, 4}).at(1);
    EXPECT_FLOAT_EQ(entering.position.x, -13.1f);
    EXPECT_FLOAT_EQ(entering.length, 4.2f);
}

TEST(OpeningNumbers, AreWholeAndSteeredTowardThePairCount) {
    constexpr int BOARDS = 150;

    double lastMean = 0;
    for (const int pairCount : {1, 2, 3, 5}) {
        int exact = 0, total = 0;
        for (int seed = 1; seed <= BOARDS; ++seed) {
            // Seeding the shared generator makes a board depend on its seed alone, not on tests
            // that ran before.
            engine::GameRandom().Seed(seed);
            const Numbers numbers = MatchControlList(3, 9, pairCount);
            ASSERT_EQ(numbers.size(), 27u);
            ASSERT_TRUE(std::ranges::all_of(numbers, [](int number) { return number >= 1 && number <= 9; }));
            exact += CountPairs(numbers) == pairCount;
            total += CountPairs(numbers);
        }
        // 150 * 3 / 4 is 112 in whole numbers, so at least 113 of the boards must hit the count
        // exactly.
        EXPECT_GT(exact, BOARDS * 3 / 4) << pairCount;
        // The mean must rise by more than 0.5 with each larger target; the first is measured
        // against 0.
        EXPECT_GT(static_cast<double>(total) / BOARDS, lastMean + 0.5);
        lastMean = static_cast<double>(total) / BOARDS;
    }
}

TEST(OpeningNumbers, GiveUpOnACountThatCannotBeMet) {
    // Only the size is checked: the call has to end and return a full list even when the count is
    // out of reach.
    EXPECT_EQ(MatchControlList(3, 9, 40).size(), 27u);
    EXPECT_EQ(MatchControlList(10, 9, 0).size(), 90u);
}

TEST(OpeningNumbers, BringInOnlyTheLowestMissingNumberAndMakeNoPairWithIt) {
    // 4 and 7 are missing. Only the 4 may come in, and not where it would meet the 6 and make ten.
    Numbers numbers = {1, 2, 1, 2, 1, 2, 1, 2, 1, 3, 5, 3, 5, 3, 5, 3, 5, 3, 6, 8, 9, 8, 9, 8, 9, 8, 9};
    ForceInitAllNumbers(numbers);
    EXPECT_EQ(std::ranges::count(numbers, 4), 1);
    EXPECT_EQ(std::ranges::count(numbers, 7), 0);
    EXPECT_EQ(CountPairs(numbers), 0);
}

TEST(OpeningNumbers, EqualPairsGiveWayToSumsOfTen) {
    Numbers numbers = {1, 1, 2, 2, 3, 3, 4, 4, 5};
    ForceInitSameMatch(numbers);
    int equal = 0;
    // Steps over the four neighbouring pairs and leaves out the single 5. One pair must turn from
    // equal to a sum of ten, for example 1 1 into 1 9, so three stay equal and the total remains
    // 4.
    for (int index = 0; index < 8; index += 2) equal += numbers[index] == numbers[index + 1];
    EXPECT_EQ(equal, 3);
    EXPECT_EQ(CountPairs(numbers), 4);
}

}  // namespace
}  // namespace numberpair
