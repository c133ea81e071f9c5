#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace blockpuzzle {

constexpr int BOARD_SIZE = 9;
constexpr Vec2i CENTRE{4, 4};

constexpr bool IsOnBoard(Vec2i cell) {
    return cell.x >= 0 && cell.x < BOARD_SIZE && cell.y >= 0 && cell.y < BOARD_SIZE;
}

/// A set of board cells, one bit each. Its order is x outer, y inner: down the first vertical line, then the next.
class Cells {
public:
    constexpr Cells() = default;

    /// One cell, or none when it is off the board.
    static constexpr Cells Of(Vec2i cell) { return IsOnBoard(cell) ? Cells(Bits{1} << IndexOf(cell)) : Cells(); }
    static constexpr Cells All() { return Cells(ALL); }
    static constexpr Cells VerticalLine(int x) { return Cells(FIRST_VERTICAL).Moved({x, 0}); }
    static constexpr Cells HorizontalLine(int y) { return Cells(FIRST_HORIZONTAL).Moved({0, y}); }

    constexpr bool IsEmpty() const { return _bits == 0; }
    constexpr bool Has(Vec2i cell) const { return Overlaps(Of(cell)); }
    constexpr bool HasAll(Cells other) const { return (_bits & other._bits) == other._bits; }
    constexpr bool Overlaps(Cells other) const { return (_bits & other._bits) != 0; }
    constexpr int Count() const { return std::popcount(uint64_t(_bits)) + std::popcount(uint64_t(_bits >> 64)); }

    /// The same pattern further right and down. All of it must stay on the board.
    constexpr Cells Moved(Vec2i by) const { return Cells(_bits << IndexOf(by)); }

    /// The cells whose neighbour on that side is in the set.
    constexpr Cells LeftOf() const { return Cells(_bits >> BOARD_SIZE); }
    constexpr Cells RightOf() const { return Cells(_bits << BOARD_SIZE & ALL); }
    constexpr Cells Above() const { return Cells((_bits & ~FIRST_HORIZONTAL) >> 1); }
    constexpr Cells Below() const { return Cells(_bits << 1 & ALL & ~FIRST_HORIZONTAL); }

    /// The cells that come before the first one of `stop`: all of them when `stop` is empty.
    constexpr Cells Before(Cells stop) const { return Cells(_bits & ((stop._bits & -stop._bits) - 1)); }

    std::vector<Vec2i> List() const {
        std::vector<Vec2i> cells;
        for (int index = 0; index < BOARD_SIZE * BOARD_SIZE; ++index) {
            if (_bits >> index & 1) cells.emplace_back(index / BOARD_SIZE, index % BOARD_SIZE);
        }
        return cells;
    }

    constexpr Cells operator|(Cells other) const { return Cells(_bits | other._bits); }
    constexpr Cells operator&(Cells other) const { return Cells(_bits & other._bits); }
    constexpr Cells operator-(Cells other) const { return Cells(_bits & ~other._bits); }
    constexpr Cells operator~() const { return All() - *this; }
    constexpr Cells& operator|=(Cells other) { return *this = *this | other; }
    constexpr Cells& operator&=(Cells other) { return *this = *this & other; }
    constexpr Cells& operator-=(Cells other) { return *this = *this - other; }
    constexpr bool operator==(const Cells&) const = default;

private:
    using Bits = __uint128_t;

    static constexpr Bits ALL = (Bits{1} << BOARD_SIZE * BOARD_SIZE) - 1;
    static constexpr Bits FIRST_VERTICAL = (Bits{1} << BOARD_SIZE) - 1;
    static constexpr Bits FIRST_HORIZONTAL = ALL / FIRST_VERTICAL;  // every ninth bit

    constexpr explicit Cells(Bits bits) : _bits(bits) {}
    static constexpr int IndexOf(Vec2i cell) { return cell.x * BOARD_SIZE + cell.y; }

    Bits _bits = 0;
};

}  // namespace blockpuzzle
