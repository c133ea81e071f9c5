// The arithmetic of the number board: which cells pair, what a pair removes, and where the next pair is.
#pragma once

#include <vector>

#include "numberpair/board/model/zq_board_item_data.h"

namespace numberpair {

/// The width of a line, and how many lines the player sees. The board keeps at least that many.
struct BoardShape {
    int width = LINE_WIDTH;
    int linesInView = 0;
};

struct Hint {
    bool found = false;
    ZqBoardItemData from, to;
};

/// What two values would make, wherever they stand. Ten comes first, so 5 and 5 are `ADDITIONAL`.
NumberCombineResult CombineValues(int first, int second);

/// Whether two different cells see each other along a line, a column, a diagonal, or around the end of one line.
bool IsPathOpen(const Grid& board, Vec2i first, Vec2i second, int width);

/// Clears both cells and adds each line that has no number left to `emptiedLines`.
void ClearPair(Grid& board, const ZqBoardItemData& first, const ZqBoardItemData& second,
               std::vector<int>& emptiedLines);

/// Sorts `lines` and removes them. An empty line at the bottom makes up for each one that was in view.
void RemoveLines(Grid& board, std::vector<int>& lines, BoardShape shape);
void TrimEmptyLineOutsideView(Grid& board, int linesInView);
/// Writes each cell's place into it.
void UpdateItemIndex(Grid& board);

/// The last cell that holds a number, cleared or not.
ZqBoardItemData GetLastItem(const Grid& board);
/// Nothing is left but Block tiles.
bool IsClearStage(const Grid& board);

/// The first pair in board order.
Hint FindHint(const Grid& board);

/// The four looks of the hint search. Each finds the first number that `from` sees ahead of it, and says if they pair.
bool CheckVertical(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type);
bool CheckHorizontal(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type);
bool CheckDiagonal(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type);
bool CheckAntiDiagonal(const ZqBoardItemData& from, const Grid& board, ZqBoardItemData& to, NumberCombineResult& type);

/// A board of the lines in view. A negative entry is a number already cleared; past the list the cells are empty.
Grid LayOutNumbers(const std::vector<int>& numbers, BoardShape shape);

/// The board whose cells these are. Throws `engine::Error` unless they are whole lines in board order.
Grid BoardOfCells(const Cells& cells, int width);

}  // namespace numberpair
