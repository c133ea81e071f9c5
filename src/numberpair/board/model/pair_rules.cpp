/*
 * Judges which two cells can be cleared together, clears them, and keeps the lines in order.
 * IsPathOpen tests two places that are already chosen, while FindHint searches for a pair by
 * scanning from the cells in play. After ClearPair has listed the lines it emptied, RemoveLines
 * takes them out and renumbers the cells, since each cell carries its own position and must agree
 * with its place in the grid.
 */
#include "numberpair/board/model/pair_rules.h"

#include <ranges>

namespace numberpair {
namespace {

/// Whether every cell strictly between the two places is open, going by `next`.
template <class Next>
bool IsOpenBetween(const Grid& board, Vec2i from, Vec2i to, Next next) {
    // The line test ends a walk that steps past the target without landing on it.
    for (Vec2i place = next(from); place != to && place.y <= to.y; place = next(place)) {
        if (!board.Get(place.x, place.y).IsOpen()) return false;
    }
    return true;
}

/// Walks from `from` by `next` to the first cell that is not open, and tries it as a partner.
template <class Next>
bool Scan(const ZqBoardItemData& from, const Grid& board, Next next, ZqBoardItemData& to, NumberCombineResult& type) {
    type = NumberCombineResult::WRONG_COMBINE;
    // The first active cell decides, matching or not; cleared cells are passed over and a Block
    // ends the walk. If no active cell is met, `to` keeps its old value.
    for (Vec2i place = next(from.Position()); board.ContainsIndex(place.x, place.y); place = next(place)) {
        const ZqBoardItemData cell = board.Get(place.x, place.y);
        if (cell.IsBlock()) return false;
        if (!cell.active) continue;
        to = cell;
        return from.IsMatch(cell, type);
    }
    return false;
}

auto Stepping(Vec2i step) {
    return [step](Vec2i place) { return place + step; };
}

}  // namespace

NumberCombineResult CombineValues(int first, int second) {
    if (first < 1 || second < 1 || ValidUnMatch(first, second)) return NumberCombineResult::WRONG_COMBINE;
    // Two 5s fit both rules and count as ADDITIONAL, since the sum is tested first.
    return first + second == PAIR_SUM ? NumberCombineResult::ADDITIONAL : NumberCombineResult::SAME_VALUE;
}

bool IsPathOpen(const Grid& board, Vec2i first, Vec2i second, int width) {
    if (first == second) return false;
    // From here `apart.y` is not negative, which the tests for the next line and for the diagonal
    // rely on.
    if (ComesFirst(second, first)) std::swap(first, second);

    const Vec2i apart = second - first;
    const auto isOpenStraight = [&] { return IsOpenBetween(board, first, second, Stepping(glm::sign(apart))); };
    const auto isOpenInReadingOrder = [&] {
        return IsOpenBetween(board, first, second, [width](Vec2i place) { return NextPlace(place, width); });
    };

    if (!board.Get(second.x, second.y).IsBlock()) {
        if ((apart.x == 0 || apart.y == 0) && isOpenStraight()) return true;
        // With a width of 9, x 7 on one line and x 1 on the next are joined if x 8 and x 0 between
        // them are open.
        if (apart.y == 1 && isOpenInReadingOrder()) return true;
    }
    return std::abs(apart.x) == apart.y && isOpenStraight();
}

void ClearPair(Grid& board, const ZqBoardItemData& first, const ZqBoardItemData& second,
               std::vector<int>& emptiedLines) {
    for (ZqBoardItemData cell : {first, second}) {
        cell.active = false;
        board.Set(cell.x, cell.y, cell);
    }
    // Both cells must be cleared before the lines are checked. When they share a line it is listed
    // once, or RemoveLines would take out a second line at the same index.
    for (const int y : {first.y, second.y}) {
        const bool isListed = std::ranges::find(emptiedLines, y) != emptiedLines.end();
        if (!isListed && std::ranges::none_of(*board.GetLine(y), &ZqBoardItemData::IsInPlay)) emptiedLines.push_back(y);
    }
}

void RemoveLines(Grid& board, std::vector<int>& lines, BoardShape shape) {
    std::ranges::sort(lines);
    // Goes from the highest index down, so that a removal does not shift the lines still to go: of
    // 2 and 5, 5 goes first and 2 stays where it was.
    for (const int y : lines | std::views::reverse) {
        if (board.Remove(y) && y < shape.linesInView) {
            board.InsertDefaultLine(board.Height(), shape.width, ZqBoardItemData::Empty(0, 0));
        }
    }
    UpdateItemIndex(board);
}

void TrimEmptyLineOutsideView(Grid& board, int linesInView) {
    for (int y = board.Height() - 1; y >= std::max(linesInView, 0); --y) {
        if (std::ranges::none_of(*board.GetLine(y), &ZqBoardItemData::active)) board.Remove(y);
    }
}

void UpdateItemIndex(Grid& board) {
    board.ForEach([&](ZqBoardItemData cell, int x, int y) {
        cell.x = x;
        cell.y = y;
        board.Set(x, y, cell);
    });
}

ZqBoardItemData GetLastItem(const Grid& board) {
    // A cleared cell still counts, because ClearPair switches off `active` but keeps `value`.
    return board.Last([](const ZqBoardItemData& cell) { return cell.value > 0; });
}

bool IsClearStage(const Grid& board) {
    return !board.First(&ZqBoardItemData::IsInPlay).active;
}

Hint FindHint(const Grid& board) {
    // Looking ahead is enough: each pair is met from the cell that comes first.
    ZqBoardItemData to;
    NumberCombineResult type;
    for (const Grid::Line& line : board.Lines()) {
        for (const ZqBoardItemData& from : line) {
            if (!from.IsInPlay()) continue;
            for (const auto check : {CheckVertical, CheckHorizontal, CheckDiagonal, CheckAntiDiagonal}) {
                if (check(from, board, to, type)) return {true, from, to};
            }
        }
    }
    return {};
}

bool CheckVertical(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type) {
    return Scan(from, board, Stepping({0, 1}), to, type);
}

bool CheckHorizontal(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type) {
    const auto next = [&](Vec2i place) { return NextPlace(place, board.GetLength(place.y)); };
    return Scan(from, board, next, to, type);
}

bool CheckDiagonal(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type) {
    return Scan(from, board, Stepping({1, 1}), to, type);
}

bool CheckAntiDiagonal(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type) {
    return Scan(from, board, Stepping({-1, 1}), to, type);
}

Grid LayOutNumbers(const std::vector<int>& numbers, BoardShape shape) {
    Grid board;
    for (int index = 0; index < shape.linesInView * shape.width; ++index) {
        ZqBoardItemData cell = ZqBoardItemData::Empty(index % shape.width, index / shape.width);
        if (index < std::ssize(numbers)) {
            // -4 gives an inactive cell with value 4.
            cell.value = std::abs(numbers[index]);
            cell.active = numbers[index] >= 0;
        }
        board.Set(cell.x, cell.y, cell);
    }
    return board;
}

Grid BoardOfCells(const Cells& cells, int width) {
    Grid board;
    Vec2i expected(0, 0);
    for (const ZqBoardItemData& cell : cells) {
        if (cell.Position() != expected) throw engine::Error("the cells are out of order");
        board.Set(cell.x, cell.y, cell);
        expected = NextPlace(expected, width);
    }
    if (expected.x != 0) throw engine::Error("the last line is cut short");
    return board;
}

}  // namespace numberpair
