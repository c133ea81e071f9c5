// The numbers of a new board, steered toward a chosen count of neighbouring pairs. A list reads as lines of nine,
// and every draw comes from the game's generator, so one seed gives one board.
#pragma once

#include <array>
#include <vector>

#include "numberpair/board/model/zq_board_item_data.h"

namespace numberpair {

using Numbers = std::vector<int>;

/// A place next to an entry. Only the opening lines count: anything else is outside and pairs with nothing.
struct Neighbour {
    int line = -1, position = -1;
    bool isInside = false;
    bool pairs = false;

    int Index() const { return line * LINE_WIDTH + position; }
};

/// The eight places around an entry in reading order, then the start of the next line for an entry that ends one.
using Neighbours = std::array<Neighbour, 9>;

/// `totalRow × totalCol` numbers from 1 to 9 with about `pairCount` neighbouring pairs.
Numbers MatchControlList(int totalRow, int totalCol, int pairCount);

/// Takes the list's first number. With no number to take, draws one.
int PopNumberFromList(Numbers* numberList);

/// `row × col` draws from `min` to `max`, both included.
Numbers DomainList(int min, int max, int row, int col);

/// A place of the most frequent number, but never the last of several; -1 when it occurs just twice.
int FindMaxAppearNumberIndex(const Numbers& numbers);

Neighbours ValidMatchesToIndex(int index, const Numbers& numberList);
/// For each entry, whether it pairs with a neighbour.
std::vector<bool> GetMatchedIndicesList(const Numbers& numberList);
/// How many neighbouring pairs can be made with no entry used twice.
int CountPairs(const Numbers& numbers);

/// Breaks or makes pairs until there are `pairCount`. Gives up on a list that cannot get there.
void ForceInitAllPairs(Numbers& numbers, int pairCount);
/// Brings in the lowest number that is missing, where it makes no new pair.
void ForceInitAllNumbers(Numbers& numbers);
/// Turns pairs of equal numbers into sums of ten until at most three are left.
void ForceInitSameMatch(Numbers& numbers);

/// What makes ten with the entry, or -1 when a paired neighbour holds that already.
int ValidNumber(int index, const Numbers& numbers);
/// Any number but those of the neighbours that are busy with another pair.
int RandomNotPairedNumber(int index, const Numbers& numbers);
/// Blanks the entries that lie under a Block tile.
void DetectBlocks(Numbers& numbers, const Grid& board);

/// Here `x` is the line and `y` the place in it.
constexpr int CoordinatesToIndex(int x, int y, int maxCols) {
    return y + x * maxCols;
}

}  // namespace numberpair
