/*
 * Checks two pure rules of picking numbers: how far apart two cells count as being, and which
 * numbers stand between two that match. Cells are given as column and row, and both rules must
 * answer alike whichever cell is picked first.
 */
#include "numberpair/flow/states/pick_rules.h"

#include <gtest/gtest.h>

#include "numberpair/board/board_picture.h"

namespace {

TEST(PickRules, OnlyTheEndOfALineAndTheStartOfTheNextWrap) {
    const struct {
        Vec2i first, second;
        Distance distance;
    } cases[] = {
        {{3, 4}, {4, 5}, Distance::None},    {{8, 2}, {0, 3}, Distance::LastAndFirst},
        {{0, 2}, {8, 3}, Distance::Default}, {{8, 2}, {0, 4}, Distance::Default},
        {{7, 2}, {0, 3}, Distance::Default}, {{3, 1}, {3, 3}, Distance::Default},
    };
    for (const auto& [first, second, distance] : cases) {
        EXPECT_EQ(numberpair::DistanceOf(first, second), distance);
        EXPECT_EQ(numberpair::DistanceOf(second, first), distance);
    }
}

TEST(PickRules, BlamesTheNumbersBetweenAMatch) {
    const numberpair::Grid board = BoardOf({
        "12.14",
        "35#76",
        "9.913",
        "62418",
    });
    // Around the end, the 6 at the end of row 1 reaches the 6 that starts row 3 past 9, 9, 1 and
    // 3, and the empty cell between them is not blamed. A block in the way leaves nothing to
    // blame.
    const struct {
        const char* name;
        Vec2i first, second;
        std::vector<Vec2i> blamed;
    } cases[] = {
        {"line", {0, 0}, {3, 0}, {{1, 0}}},
        {"column", {0, 0}, {0, 2}, {{0, 1}}},
        {"diagonal", {0, 0}, {2, 2}, {{1, 1}}},
        {"other diagonal", {4, 1}, {2, 3}, {{3, 2}}},
        {"touching", {3, 1}, {4, 2}, {}},
        {"around the end", {4, 1}, {0, 3}, {{0, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"a block is to blame", {0, 1}, {3, 1}, {}},
        {"no match", {0, 0}, {4, 0}, {}},
    };
    for (const auto& [name, first, second, blamed] : cases) {
        EXPECT_EQ(numberpair::NumbersInTheWay(board, first, second, 5), blamed) << name;
        EXPECT_EQ(numberpair::NumbersInTheWay(board, second, first, 5), blamed) << name;
    }
}

}  // namespace
