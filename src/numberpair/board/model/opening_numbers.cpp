/*
 * Builds a board's opening numbers so that the number of neighbouring pairs comes close to a
 * wanted count. MatchControlList drives it: a Draft lays numbers out without pairs, plants some
 * diagonal ones and fills its gaps, then ForceInitAllPairs corrects the count by changing single
 * entries and ForceInitAllNumbers brings in a missing number. The correcting steps share
 * ValidMatchesToIndex, which lists an entry's neighbours, and GetMatchedIndicesList, which marks
 * entries that have a partner. Draws come from the game's shared generator, so adding or
 * reordering one changes the board that follows from a seed.
 */
#include "numberpair/board/model/opening_numbers.h"

#include <numeric>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace numberpair {
namespace {

/// Stands where no number has been chosen yet.
constexpr int PLACEHOLDER = 0;
constexpr int OPENING_COUNT = OPENING_LINES * LINE_WIDTH;
constexpr size_t WRAP_PARTNER = 8;
/// Some lists have a pair that no single change can break, and some counts do not fit. Ordinary ones take a few draws.
constexpr int MOST_DRAWS = 500;

bool Pairs(int a, int b) {
    return a != PLACEHOLDER && b != PLACEHOLDER && ValidMatch(a, b);
}

int DrawIndex(size_t count) {
    return engine::GameRandom().Range(0, static_cast<int>(count));
}

bool Contains(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

Numbers AllNumbers() {
    Numbers numbers(HIGHEST_NUMBER);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

/// How often each number occurs; the first count is that of the ones.
using Tally = std::array<int, HIGHEST_NUMBER>;

Tally CountNumbers(const Numbers& numbers) {
    Tally tally{};
    for (const int number : numbers) {
        if (number >= 1 && number <= HIGHEST_NUMBER) ++tally[number - 1];
    }
    return tally;
}

// A tie goes to the lower number: if 3 and 7 both occur four times, a count of 4 gives 3. The
// count has to be one found in the tally, else the result is one past HIGHEST_NUMBER.
int LowestNumberWithCount(const Tally& tally, int count) {
    return static_cast<int>(std::ranges::find(tally, count) - tally.begin()) + 1;
}

std::vector<int> IndexesOf(const Numbers& numbers, int number) {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(numbers); ++index) {
        if (numbers[index] == number) indexes.push_back(index);
    }
    return indexes;
}

/// The numbers that would pair with nothing around the entry.
Numbers LonelyNumbersAt(int index, const Numbers& numbers) {
    Numbers choices = AllNumbers();
    for (const Neighbour& neighbour : ValidMatchesToIndex(index, numbers)) {
        if (!neighbour.isInside) continue;
        std::erase_if(choices, [&](int choice) { return Pairs(choice, numbers[neighbour.Index()]); });
    }
    return choices;
}

/// The numbers left after striking out those of the entry's matched neighbours that do, or do not, pair with it.
Numbers NumbersNotHeldByMatched(int index, const Numbers& numbers, bool pairing) {
    const std::vector<bool> matched = GetMatchedIndicesList(numbers);
    Numbers choices = AllNumbers();
    for (const Neighbour& neighbour : ValidMatchesToIndex(index, numbers)) {
        if (neighbour.isInside && neighbour.pairs == pairing && matched[neighbour.Index()]) {
            std::erase(choices, numbers[neighbour.Index()]);
        }
    }
    return choices;
}

/// The pairs that are counted, each entry in at most one of them.
class PairRecord {
public:
    // Goes greedily through the entries in order, so an entry takes the first free partner it
    // finds. Three 4s side by side, with nothing else around, count as one pair: the first two
    // take each other and the third is left over.
    explicit PairRecord(const Numbers& numbers) {
        const std::vector<bool> matched = GetMatchedIndicesList(numbers);
        for (int index = 0; index < std::ssize(numbers); ++index) {
            if (!matched[index]) continue;
            const Neighbours neighbours = ValidMatchesToIndex(index, numbers);
            AddIfFree(index, neighbours[WRAP_PARTNER]);
            for (const Neighbour& neighbour : neighbours) AddIfFree(index, neighbour);
        }
    }

    int Count() const { return static_cast<int>(_entries.size() / 2); }
    bool Holds(int index) const { return Contains(_entries, index); }
    int DrawEntry() const { return _entries[DrawIndex(_entries.size())]; }
    void Add(int first, int second) { _entries.insert(_entries.end(), {first, second}); }

private:
    void AddIfFree(int index, const Neighbour& partner) {
        if (partner.pairs && !Holds(index) && !Holds(partner.Index())) Add(index, partner.Index());
    }

    std::vector<int> _entries;
};

void TryBreakPair(Numbers& numbers, PairRecord& record) {
    // Needs at least one recorded pair to draw from. ForceInitAllPairs ensures that by calling
    // here only when the count exceeds a wanted count of 0 or more.
    const int index = record.DrawEntry();
    const Numbers choices = LonelyNumbersAt(index, numbers);
    if (choices.empty()) return;
    numbers[index] = choices[DrawIndex(choices.size())];
    // Recounts from scratch, since freeing one entry can let its neighbours pair otherwise: with 4
    // 4 4, changing the first leaves the other two as a pair, and the count does not drop.
    record = PairRecord(numbers);
}

void TryMakePair(Numbers& numbers, PairRecord& record) {
    const int index = DrawIndex(numbers.size());
    if (record.Holds(index)) return;

    const std::vector<bool> matched = GetMatchedIndicesList(numbers);
    const Neighbours neighbours = ValidMatchesToIndex(index, numbers);
    // Every other neighbour: up-left, up-right, right, below, and around the line's end.
    for (size_t side = 0; side < neighbours.size(); side += 2) {
        const Neighbour& partner = neighbours[side];
        if (!partner.isInside || partner.pairs || matched[partner.Index()]) continue;
        // A partner of 3 turns the entry into 7. A blank partner would give the whole sum, which
        // is above HIGHEST_NUMBER, so the list must be filled in first.
        numbers[index] = PAIR_SUM - numbers[partner.Index()];
        record.Add(index, partner.Index());
        return;
    }
}

/// Puts `number` on a random one of the candidates where it pairs with nothing.
bool TryPlaceAlone(Numbers& numbers, int number, std::vector<int> candidates) {
    while (!candidates.empty()) {
        const auto candidate = candidates.begin() + DrawIndex(candidates.size());
        if (Contains(LonelyNumbersAt(*candidate, numbers), number)) {
            numbers[*candidate] = number;
            return true;
        }
        candidates.erase(candidate);
    }
    return false;
}

/// The first draft of a list: laid out with no pairs at all, then given a few diagonal ones.
class Draft {
public:
    Draft(int rows, int columns) : _columns(columns), _spare(DomainList(1, HIGHEST_NUMBER, rows, columns)) {
        // The count is taken before the loop because AppendUnpaired removes what it uses from
        // `_spare`. Each blank it appends leaves one number over there for Finish.
        for (size_t count = _spare.size(); _numbers.size() < count;) AppendUnpaired();
    }

    /// Returns how many pairs it could not place.
    int PlaceDiagonalPairs(int pairsLeft) {
        constexpr int64_t PASSES_PER_PAIR = 200;

        // A remote value may ask for more pairs than there are entries.
        pairsLeft = std::min(pairsLeft, static_cast<int>(_numbers.size()));
        // The limit shrinks with every pair placed: 3 wanted pairs allow 600 passes, and after the
        // first success 400 in all. It is what ends the loop when no entry can take a diagonal
        // pair.
        for (int pass = 0; pass < pairsLeft * PASSES_PER_PAIR; ++pass) {
            // Only the first pass aims at a blank; later ones rewrite the entry that CrowdedEntry
            // gives, which may undo an earlier pair. The count returned is therefore an estimate,
            // which ForceInitAllPairs corrects.
            const std::optional<int> placeholder = pass == 0 ? FirstPlaceholder() : std::nullopt;
            if (TryPairDiagonally(placeholder ? *placeholder : CrowdedEntry())) --pairsLeft;
        }
        return pairsLeft;
    }

    /// While pairs are owed, a placeholder takes a spare number, which fitted nowhere and so is likely to make one.
    Numbers Finish(int pairsOwed) {
        while (const std::optional<int> index = FirstPlaceholder()) {
            _numbers[*index] = pairsOwed-- > 0 ? PopNumberFromList(&_spare) : LowestUnpaired(*index);
        }
        return _numbers;
    }

private:
    int GetIndexByRowCol(int row, int col) const { return CoordinatesToIndex(row, col, _columns); }

    /// A placeholder outside the grid.
    int At(int index) const { return index >= 0 && index < std::ssize(_numbers) ? _numbers[index] : PLACEHOLDER; }
    int Beside(int index, Vec2i offset) const {
        // The column is checked apart from the index, because column -1 of one row would otherwise
        // read the last entry of the row above.
        const int column = index % _columns + offset.x;
        return column >= 0 && column < _columns ? At(GetIndexByRowCol(index / _columns + offset.y, column))
                                                : PLACEHOLDER;
    }

    static bool PairsWithAny(int number, std::initializer_list<int> others) {
        return std::ranges::any_of(others, [number](int other) { return Pairs(number, other); });
    }

    void AppendUnpaired() {
        const int index = static_cast<int>(_numbers.size());
        // Takes the first spare number that fits. Only the four places already filled need a look,
        // and the left one is read by plain index so that a row's first entry is also compared
        // with the end of the row above.
        const auto fitting = std::ranges::find_if(_spare, [&](int number) {
            return !PairsWithAny(
                number, {At(index - 1), Beside(index, {-1, -1}), Beside(index, {0, -1}), Beside(index, {1, -1})});
        });
        _numbers.push_back(fitting == _spare.end() ? PLACEHOLDER : *fitting);
        if (fitting != _spare.end()) _spare.erase(fitting);
    }

    bool TryPairDiagonally(int index) {
        const auto at = [&](int x, int y) { return Beside(index, {x, y}); };
        // Picks the lowest number that pairs with a corner neighbour but with none at the sides,
        // above or below. With 2 on the left, 3 up-left and nothing else around, 1 pairs with
        // neither, 2 pairs with the side, and 3 is taken.
        for (int number = 1; number <= HIGHEST_NUMBER; ++number) {
            if (PairsWithAny(number, {at(-1, 0), at(1, 0), at(0, -1), at(0, 1)})) continue;
            if (!PairsWithAny(number, {at(-1, -1), at(1, -1), at(-1, 1), at(1, 1)})) continue;
            _numbers[index] = number;
            return true;
        }
        return false;
    }

    /// Four entries rule out at most eight numbers, so one always fits.
    int LowestUnpaired(int index) const {
        const int afterAbove = index >= _columns ? At(index - _columns + 1) : PLACEHOLDER;
        int number = 1;
        while (PairsWithAny(number,
                            {Beside(index, {-1, 0}), Beside(index, {-1, -1}), Beside(index, {0, -1}), afterAbove})) {
            ++number;
        }
        return number;
    }

    int CrowdedEntry() const {
        const int index = FindMaxAppearNumberIndex(_numbers);
        return index >= 0 ? index : DrawIndex(std::min<size_t>(OPENING_COUNT - 1, _numbers.size()));
    }

    std::optional<int> FirstPlaceholder() const {
        const auto found = std::ranges::find(_numbers, PLACEHOLDER);
        if (found == _numbers.end()) return std::nullopt;
        return static_cast<int>(found - _numbers.begin());
    }

    int _columns;
    Numbers _spare;
    Numbers _numbers;
};

}  // namespace

Numbers MatchControlList(int totalRow, int totalCol, int pairCount) {
    if (totalRow <= 0 || totalCol <= 0) return {};

    // The draft uses `totalCol` as its row length, whereas the steps after it split the list at
    // LINE_WIDTH, so neighbours mean the same to both only when the two are equal.
    Draft draft(totalRow, totalCol);
    const int pairsOwed = draft.PlaceDiagonalPairs(std::max(pairCount, 0));
    if (pairsOwed > 0) engine::log::Info("[Gen] Pairs still to place: {}", pairsOwed);

    Numbers numbers = draft.Finish(pairsOwed);
    // ForceInitAllNumbers comes after the count is settled, as it looks only for unmatched entries
    // to overwrite. A negative `pairCount` leaves the draft's pairs as they are.
    ForceInitAllPairs(numbers, pairCount);
    ForceInitAllNumbers(numbers);
    return numbers;
}

int PopNumberFromList(Numbers* numberList) {
    if (!numberList || numberList->empty()) return engine::GameRandom().Range(1, HIGHEST_NUMBER + 1);
    const int number = numberList->front();
    numberList->erase(numberList->begin());
    return number;
}

Numbers DomainList(int min, int max, int row, int col) {
    Numbers numbers(std::max(row * col, 0));
    for (int& number : numbers) number = engine::GameRandom().Range(min, max + 1);
    return numbers;
}

int FindMaxAppearNumberIndex(const Numbers& numbers) {
    const Tally tally = CountNumbers(numbers);
    const int most = std::ranges::max(tally);
    if (most == 0 || most == 2) return -1;

    const std::vector<int> indexes = IndexesOf(numbers, LowestNumberWithCount(tally, most));
    // The draw stops short of the last place: a number found at 2, 5 and 11 gives 2 or 5.
    return indexes[DrawIndex(indexes.size() - 1)];
}

Neighbours ValidMatchesToIndex(int index, const Numbers& numberList) {
    const int number = numberList.at(index);
    const int line = index / LINE_WIDTH, position = index % LINE_WIDTH;
    const int count = std::min(OPENING_COUNT, static_cast<int>(numberList.size()));
    const auto at = [&](int otherLine, int otherPosition) {
        Neighbour neighbour{otherLine, otherPosition};
        neighbour.isInside =
            otherLine >= 0 && otherPosition >= 0 && otherPosition < LINE_WIDTH && neighbour.Index() < count;
        neighbour.pairs = neighbour.isInside && Pairs(number, numberList[neighbour.Index()]);
        return neighbour;
    };

    // The ninth place works one way only: a line's end lists the start of the next line, but that
    // start does not list the end.
    return {at(line - 1, position - 1),
            at(line - 1, position),
            at(line - 1, position + 1),
            at(line, position - 1),
            at(line, position + 1),
            at(line + 1, position - 1),
            at(line + 1, position),
            at(line + 1, position + 1),
            position == LINE_WIDTH - 1 ? at(line + 1, 0) : Neighbour()};
}

std::vector<bool> GetMatchedIndicesList(const Numbers& numberList) {
    std::vector<bool> matched(numberList.size());
    for (int index = 0; index < std::ssize(numberList); ++index) {
        if (matched[index]) continue;
        for (const Neighbour& neighbour : ValidMatchesToIndex(index, numberList)) {
            if (neighbour.pairs) matched[index] = matched[neighbour.Index()] = true;
        }
    }
    return matched;
}

int CountPairs(const Numbers& numbers) {
    return PairRecord(numbers).Count();
}

void ForceInitAllPairs(Numbers& numbers, int pairCount) {
    if (numbers.empty() || pairCount < 0) return;

    PairRecord record(numbers);
    // A draw that changes nothing still uses up a turn, so an impossible count ends after
    // MOST_DRAWS with the list as it then stands.
    for (int draw = 0; draw < MOST_DRAWS && record.Count() != pairCount; ++draw) {
        if (record.Count() > pairCount) {
            TryBreakPair(numbers, record);
        } else {
            TryMakePair(numbers, record);
        }
    }
}

void ForceInitAllNumbers(Numbers& numbers) {
    const Tally tally = CountNumbers(numbers);
    Numbers missing = AllNumbers();
    std::erase_if(missing, [&](int number) { return tally[number - 1] > 0; });
    if (missing.empty()) return;

    const std::vector<bool> matched = GetMatchedIndicesList(numbers);
    const auto unmatchedHolding = [&](int number) {
        std::vector<int> indexes = IndexesOf(numbers, number);
        std::erase_if(indexes, [&](int index) { return matched[index]; });
        return indexes;
    };

    // The commonest numbers give way first; failing that, those that make ten with a missing one.
    Tally ranking = tally;
    // Sorting loses which number each count belongs to, so the loop looks that up in the unsorted
    // tally.
    std::ranges::sort(ranking, std::greater());
    for (const int count : ranking) {
        if (TryPlaceAlone(numbers, missing.front(), unmatchedHolding(LowestNumberWithCount(tally, count)))) return;
    }
    std::vector<int> complements;
    for (const int number : missing) {
        std::ranges::copy(unmatchedHolding(PAIR_SUM - number), std::back_inserter(complements));
    }
    TryPlaceAlone(numbers, missing.front(), complements);
}

void ForceInitSameMatch(Numbers& numbers) {
    constexpr int MOST_EQUAL_PAIRS = 3;
    struct Side {
        int index, pair;
    };

    const std::vector<bool> matched = GetMatchedIndicesList(numbers);
    std::vector<Side> sides;
    int pairCount = 0;
    for (int index = 0; index < std::ssize(numbers); ++index) {
        if (!matched[index]) continue;
        for (const Neighbour& neighbour : ValidMatchesToIndex(index, numbers)) {
            // A pair can be seen from both of its entries, so the look back is skipped and the
            // pair is listed once.
            if (!neighbour.pairs || neighbour.Index() < index || numbers[neighbour.Index()] != numbers[index]) continue;
            sides.insert(sides.end(), {{index, pairCount}, {neighbour.Index(), pairCount}});
            ++pairCount;
        }
    }

    while (pairCount > MOST_EQUAL_PAIRS && !sides.empty()) {
        const auto drawn = sides.begin() + DrawIndex(sides.size());
        const Side side = *drawn;
        const int number = ValidNumber(side.index, numbers);
        // A 5 makes ten with another 5, so changing it would do nothing. Only this side is
        // dropped, because the pair's other entry may still be able to change.
        if (number == -1 || number == PAIR_SUM / 2) {
            sides.erase(drawn);
            continue;
        }
        numbers[side.index] = number;
        // Both sides of the pair go, so that its other entry is not turned as well: 4 and 4 become
        // 6 and 4, whereas changing both would give 6 and 6.
        std::erase_if(sides, [&](const Side& other) { return other.pair == side.pair; });
        --pairCount;
    }
}

int ValidNumber(int index, const Numbers& numbers) {
    const int complement = PAIR_SUM - numbers.at(index);
    // For a 3 next to two other 3s the result is 7; if one of the paired neighbours is a 7
    // already, it is -1.
    return Contains(NumbersNotHeldByMatched(index, numbers, true), complement) ? complement : -1;
}

int RandomNotPairedNumber(int index, const Numbers& numbers) {
    // The entry's own number pairs with any neighbour that holds it, so it is never struck out.
    const Numbers choices = NumbersNotHeldByMatched(index, numbers, false);
    return choices.at(DrawIndex(choices.size()));
}

void DetectBlocks(Numbers& numbers, const Grid& board) {
    for (int index = 0; index < std::ssize(numbers); ++index) {
        if (board.Get(index % LINE_WIDTH, index / LINE_WIDTH).IsBlock()) numbers[index] = PLACEHOLDER;
    }
}

}  // namespace numberpair
