/*
 * Checks the piece generators in two ways: against a slow reference written here, and against
 * boards small enough to work out by hand. The reference turns a field into a plain map, rates a
 * shape at each position, plays the best and rates again, and its three picks must equal those of
 * the fast support path. Both sides shuffle the pool, so they must start from equal random states.
 * The fixture's tests share a pool and a generator seeded with 7, which GoogleTest builds afresh
 * for each test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <numeric>

#include "blockpuzzle/rules/generators/alternative_generators.h"
#include "blockpuzzle/rules/generators/placement_rating.h"
#include "blockpuzzle/rules/hex/hex_pieces.h"

namespace blockpuzzle {
namespace {

/// The support path cell by cell, with no bit masks and no short cuts: what the fast one must agree with.
namespace plain {

using Map = std::array<std::array<bool, BOARD_SIZE>, BOARD_SIZE>;

struct Candidate {
    ShapeId shape;
    std::vector<Vec2i> cells;
    // Both stay 0 where the shape does not fit, yet the position still competes in Best; cells
    // then holds what was gathered before the collision.
    int lines = 0, rectangles = 0;
};

Map MapOf(Cells cells) {
    Map map{};
    for (const Vec2i cell : cells.List()) map[cell.x][cell.y] = true;
    return map;
}

bool IsFull(const Map& map, int line, bool isVertical) {
    for (int along = 0; along < BOARD_SIZE; ++along) {
        if (!(isVertical ? map[line][along] : map[along][line])) return false;
    }
    return true;
}

// Takes each cell as the far corner of its rectangles and walks left while the runs along y last.
// A width of w cells and a shortest run of h add (w - 1) * (h - 1). The axes cannot be swapped: a
// full block 3 wide and 2 high gives 1 + 1 + 2 = 4, but one 2 wide and 3 high gives 1 + 2 = 3.
int Rectangles(const Map& map) {
    int run[BOARD_SIZE][BOARD_SIZE] = {}, total = 0;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (map[x][y]) run[x][y] = y > 0 ? run[x][y - 1] + 1 : 1;
            for (int left = x, shortest = BOARD_SIZE; left >= 0 && run[left][y] > 0; --left) {
                shortest = std::min(shortest, run[left][y]);
                total += (x - left) * (shortest - 1);
            }
        }
    }
    return total;
}

// Looks at four cells per full 2x2 block, all in line with its top left cell, and skips those off
// the board. A lone block in the corner at (0, 0) scores -2, since (2, 0) and (0, 2) are free.
int Compactness(const Map& map) {
    int total = 0;
    for (int x = 0; x < BOARD_SIZE - 1; ++x) {
        for (int y = 0; y < BOARD_SIZE - 1; ++y) {
            if (!(map[x][y] && map[x + 1][y] && map[x][y + 1] && map[x + 1][y + 1])) continue;
            for (const Vec2i near : {Vec2i(x - 1, y), Vec2i(x + 2, y), Vec2i(x, y - 1), Vec2i(x, y + 2)}) {
                if (IsOnBoard(near)) total += map[near.x][near.y] ? 1 : -1;
            }
        }
    }
    return total;
}

Candidate Rate(Map map, ShapeId id, Vec2i topLeft, bool hasDeadCentre) {
    const Shape& shape = ShapeOf(id);
    Candidate candidate{id};
    // The whole matrix must be on the board, its empty cells included.
    if (!IsOnBoard(topLeft + shape.Size() - 1)) return candidate;
    for (const Vec2i place : shape.Places()) {
        const Vec2i cell = topLeft + place;
        if (shape[place] == NO_CELL) continue;
        if (std::exchange(map[cell.x][cell.y], true)) return candidate;
        candidate.cells.push_back(cell);
    }
    for (int line = 0; line < BOARD_SIZE; ++line) {
        // With a dead centre, the two lines through it earn nothing here, though Play clears them
        // once they are full.
        if (!hasDeadCentre || line != CENTRE.x) candidate.lines += IsFull(map, line, true) + IsFull(map, line, false);
    }
    candidate.rectangles = Rectangles(map);
    return candidate;
}

/// By lines, and by rectangles.
std::pair<Candidate, Candidate> Best(const Map& map, const Pool& pool, bool hasDeadCentre) {
    std::optional<std::pair<Candidate, Candidate>> best;
    for (const ShapeId shape : pool) {
        std::vector<Candidate> all;
        for (const Vec2i topLeft : Cells::All().List()) all.push_back(Rate(map, shape, topLeft, hasDeadCentre));
        const Candidate byLines = std::ranges::max(all, {}, &Candidate::lines);
        const Candidate byRectangles = std::ranges::max(all, {}, &Candidate::rectangles);
        // The second place starts with the best by lines, and a candidate needs strictly more to
        // replace it. So where no position makes more rectangles, the pick by rectangles is the
        // first shape's pick by lines. Ties between shapes go to the earlier one, and the pool
        // must not be empty, or there is nothing to return.
        if (!best) best = {byLines, byLines};
        if (byLines.lines > best->first.lines) best->first = byLines;
        if (byRectangles.rectangles > best->second.rectangles) best->second = byRectangles;
    }
    return *best;
}

void Play(Map& map, const Candidate& candidate) {
    for (const Vec2i cell : candidate.cells) map[cell.x][cell.y] = true;
    // Vertical lines go first: where a full column and a full row cross, clearing the column takes
    // one cell out of the row, which then no longer counts as full and stays.
    for (const bool isVertical : {true, false}) {
        for (int line = 0; line < BOARD_SIZE; ++line) {
            if (!IsFull(map, line, isVertical)) continue;
            for (int along = 0; along < BOARD_SIZE; ++along) (isVertical ? map[line][along] : map[along][line]) = false;
        }
    }
}

std::vector<ShapeId> Support(const Deal& deal) {
    // The shuffled order settles ties in Best, so it must match the generator's own shuffle.
    const Pool pool = Shuffled(deal.pool, deal.random);
    const bool hasDeadCentre = deal.field.HasDeadCentre();
    Map map = MapOf(deal.field.Blocked());
    std::vector<ShapeId> set;
    while (set.size() < 2) {
        const auto [byLines, byRectangles] = Best(map, pool, hasDeadCentre);
        const Candidate& pick = byLines.lines < 2 ? byRectangles : byLines;
        Play(map, pick);
        set.push_back(pick.shape);
    }
    set.push_back(Best(map, ThirdPieceCandidates(pool, set[0], set[1], deal.canRotate), hasDeadCentre).first.shape);
    return set;
}

}  // namespace plain

Cells RandomCells(engine::Random& random, int percent) {
    Cells cells;
    for (const Vec2i cell : Cells::All().List()) {
        if (random.Range(0, 100) < percent) cells |= Cells::Of(cell);
    }
    return cells;
}

Cells Drawn(std::string_view picture) {
    return Footprint::Of(ParseShape(picture)).cells;
}

class BlockGenerators : public testing::Test {
protected:
    const Pool pool = BuildPool(PriorityBlock::BuiltIn().journey.priority);
    engine::Random random{7};
};

TEST_F(BlockGenerators, TheSupportPathPicksWhatThePlainAlgorithmPicks) {
    for (int round = 0; round < 20; ++round) {
        // Fills from 0 to 95 percent, while the mode repeats after three rounds and rotation after
        // two, so six rounds meet each pairing.
        const Field field{RandomCells(random, round * 5), static_cast<GameDefine::MODE_DEAD_BLOCK>(round % 3)};
        const bool canRotate = round % 2 == 0;
        // Copied after the field is drawn and before the generator draws, so both sides shuffle
        // alike.
        engine::Random twin = random;
        EXPECT_EQ(BlockAIGeneratorV2::GetArrayMatrixSupport({field, pool, canRotate, random}),
                  plain::Support({field, pool, canRotate, twin}))
            << "round " << round;
    }
}

TEST_F(BlockGenerators, TheRatingsAgreeWithCountingCellByCell) {
    for (int percent = 0; percent <= 100; ++percent) {
        const Cells map = RandomCells(random, percent);
        plain::Map cleared = plain::MapOf(map);
        EXPECT_EQ(CountLargeRectanglesOrSquares(map), plain::Rectangles(cleared));
        EXPECT_EQ(CalculateCompactnessForLargeBlocks(map), plain::Compactness(cleared));
        // An empty candidate adds no cells, which leaves just the clearing.
        plain::Play(cleared, {});
        EXPECT_EQ(plain::MapOf(ClearRowsAndColumnsWin(map)), cleared);
    }
    EXPECT_EQ(CalculateCompactness(Drawn("##/#.")), 4 - 3);
}

TEST_F(BlockGenerators, TheDefaultPathDealsOneShapeThatFitsAndTwoOthers) {
    const Field field{~Drawn("##")};
    for (int round = 0; round < 50; ++round) {
        const auto set = BlockAIGeneratorV2::GetArrayMatrixDefault({field, pool, true, random});
        ASSERT_EQ(set.size(), 3u);
        EXPECT_EQ(ShapeOf(set[0]), ParseShape("##"));
        EXPECT_FALSE(IsSamePiece(set[0], set[1], true) || IsSamePiece(set[0], set[2], true) ||
                     IsSamePiece(set[1], set[2], true));
    }
}

TEST_F(BlockGenerators, APoolOfOneShapeStillFillsTheTray) {
    const Pool squares(4, BIG_SQUARE);
    EXPECT_EQ(DealSet({{}, squares, true, random}, true), Pool(3, BIG_SQUARE));
    EXPECT_TRUE(DealSet({{}, Pool(), true, random}, true).empty());
}

TEST_F(BlockGenerators, WeightsThatCannotBeDealtFromAreRefused) {
    // The doubled braces come out of fmt as single ones, and {1} puts the same weights in both big
    // tables.
    const auto record = [](std::string_view journey, std::string_view big = R"({"1": 1, "2": 0, "3": 0})") {
        return PriorityBlock::Parse(fmt::format(
            R"({{"classic": {{"priority": {{"1": 1}}, "priorityBigLowScore": {1}, "priorityBigDefault": {1}}},
                "journey": {{"priority": {0}}}}})",
            journey, big));
    };

    // Key k stands for shape id k - 1, repeated as often as its weight: 2, 0 and 1 for the keys 2,
    // 1 and 3 give 1, 1, 2.
    EXPECT_EQ(BuildPool(record(R"({"2": 2, "1": 0, "3": 1})").value().journey.priority), (Pool{1, 1, 2}));
    // Refused in turn: no weights, two values that are no table, a gap at key 2, a sum of zero, a
    // negative weight, a sum of 4294967294 that overflows an int, and text.
    for (const char* weights : {"{}", "null", "[1]", R"({"1": 1, "3": 1})", R"({"1": 0})", R"({"1": -4})",
                                R"({"1": 2147483647, "2": 2147483647})", R"({"1": "many"})"}) {
        EXPECT_FALSE(record(weights)) << weights;
    }
    EXPECT_FALSE(record(R"({"1": 1})", R"({"1": 0, "2": 0, "3": 0})"));
    EXPECT_FALSE(record(R"({"1": 1})", R"({"1": 5})"));
    EXPECT_FALSE(PriorityBlock::Parse(""));

    const ClassicBlockData classic = PriorityBlock::BuiltIn().classic;
    EXPECT_EQ(BuildPool(classic.Settled(true)).size(), 112u);
    EXPECT_EQ(BuildPool(classic.Settled(false)).size(), 100u);
}

TEST_F(BlockGenerators, TheFirstGeneratorPlugsTheMostHemmedInGaps) {
    using namespace BlockAIGenerator;

    // These are the free cells: the field is their complement.
    const Cells square = Drawn("##/##").Moved({1, 1}), diagonal = Drawn("#./.#").Moved({6, 6});
    const Cells lone = Cells::Of({7, 1});
    const Field field{~(square | diagonal | lone)};
    std::vector<Shape> shapes;
    for (const auto& shape : GetBlockNeedFillInBoard({field, pool, false, random})) {
        shapes.push_back(ShapeOf(shape.value()));
    }
    EXPECT_EQ(shapes, (std::vector{ParseShape("#./.#"), ParseShape("##/##")}));
    EXPECT_EQ(GetPointTileInMatrix(field.occupied, {7, 1}, {}), 0) << "no diagonal neighbour is free";
    EXPECT_EQ(GetPointTileInMatrix(Drawn("##"), {2, 2}, {{9, true, 2}, {8, true, 3}, {7, false, 2}}), 2 + 4);

    // The middle row and the left column are full; without them the rows are ".#" and "..". The
    // full square below loses everything and comes back as one empty cell.
    EXPECT_EQ(RemoveOneRowsAndColumns(ParseShape("#.#/###/#..")), ParseShape(".#/.."));
    EXPECT_EQ(RemoveOneRowsAndColumns(ParseShape("##/##")), ParseShape("."));
}

TEST_F(BlockGenerators, TheVariantDealsTheLineFirstAndADifferentThirdPiece) {
    // The top row lacks the cells 4 to 8, exactly the length of "#####".
    const Field field{Drawn("####..../........") | Cells::Of({8, 8})};
    for (int round = 0; round < 10; ++round) {
        const auto set = BlockAIGeneratorV3::GetArrayMatrixSupport({field, pool, true, random});
        ASSERT_EQ(set.size(), 3u);
        EXPECT_EQ(ShapeOf(set[0]), ParseShape("#####"));
        EXPECT_FALSE(IsSamePiece(set[0], set[2], true) || IsSamePiece(set[1], set[2], true));
    }
}

TEST(HexPieces, TurnAndConvert) {
    EXPECT_EQ(BlockInfo::GetRotate60Points({{1, -2, 1}}), (std::vector<Hex>{{-1, -1, 2}}));
    // Column -1 is odd and negative: its half must round down to -1, where integer division would
    // give 0.
    EXPECT_EQ(OffsetCoord::QoffsetFromCube(OffsetCoord::ODD, {-1, 0, 1}), (OffsetCoord{-1, -1}));
    EXPECT_EQ(OffsetCoord::RoffsetFromCube(OffsetCoord::EVEN, {2, -3, 1}), (OffsetCoord{1, -3}));
    for (int round = 0; round < 30; ++round) {
        for (const Hex cell : HexBlockRandomData::GetRandomBlockInfo(false).points) {
            for (const int offset : {OffsetCoord::EVEN, OffsetCoord::ODD}) {
                EXPECT_EQ(OffsetCoord::QoffsetToCube(offset, OffsetCoord::QoffsetFromCube(offset, cell)), cell);
                EXPECT_EQ(OffsetCoord::RoffsetToCube(offset, OffsetCoord::RoffsetFromCube(offset, cell)), cell);
            }
        }
    }

    BlockRandomDataHex::Matrix matrix(2, 3);
    std::iota(matrix.begin(), matrix.end(), 1);
    // With the rows 1 2 3 and 4 5 6, the turns are none, a half, a quarter anticlockwise and a
    // quarter clockwise.
    const std::vector<int> byTurn[] = {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {3, 6, 2, 5, 1, 4}, {4, 1, 5, 2, 6, 3}};
    for (int turn = 0; turn < 4; ++turn) {
        const auto turned = BlockRandomDataHex::getRotatedMatrix(turn, matrix).value();
        EXPECT_EQ(std::vector(turned.begin(), turned.end()), byTurn[turn]);
    }
}

}  // namespace
}  // namespace blockpuzzle
