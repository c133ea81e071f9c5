// One cell of the number board, and the small words that the rules are written in.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "numberpair/board/model/dynamic_array_2d.h"

namespace engine {
class Json;
}

enum class NumberCombineResult { WRONG_COMBINE = 0, SAME_VALUE = 1, ADDITIONAL = 2 };

/// How far apart a pair's cells lie: touching, around a line's end, or anything farther.
enum class Distance { None = 0, LastAndFirst = 1, Default = 2 };

namespace numberpair {

/// What stands on a cell. `Undefined` is a plain number, or nothing.
enum class TileType { Undefined = 0, Block = 1, Gem = 2 };

constexpr int LINE_WIDTH = 9;
constexpr int OPENING_LINES = 3;
constexpr int PAIR_SUM = 10;
constexpr int HIGHEST_NUMBER = 9;
constexpr int EMPTY_VALUE = -1;

/// Two numbers belong together when they are equal or make ten.
constexpr bool ValidMatch(int a, int b) {
    return a == b || a + b == PAIR_SUM;
}
constexpr bool ValidUnMatch(int a, int b) {
    return !ValidMatch(a, b);
}

}  // namespace numberpair

/// A cell, by value. The default one is what lies outside the board: inactive, so every path crosses it.
struct ZqBoardItemData {
    int x = 0;
    /// The line, counted from the top.
    int y = 0;
    /// 1 to 9, kept after clearing; -1 for an empty cell; 0 for a Block tile that never had a number.
    int value = 0;
    /// Still on the board: a number that is not cleared, or a Block tile.
    bool active = false;
    int colorId = 0;
    numberpair::TileType tileType = numberpair::TileType::Undefined;
    /// A Gem tile's picture in the journey's gem set.
    int tileTypeSuffix = 0;

    static ZqBoardItemData Number(int x, int y, int value) { return {x, y, value, true}; }
    static ZqBoardItemData Empty(int x, int y) { return {x, y, numberpair::EMPTY_VALUE, false}; }
    /// A number that has no place on the board.
    static ZqBoardItemData CreateDefault(int number) {
        return {.x = -1, .y = -1, .value = number, .active = number > 0, .tileTypeSuffix = -1};
    }

    Vec2i Position() const { return {x, y}; }
    bool IsBlock() const { return tileType == numberpair::TileType::Block; }
    bool IsGem() const { return tileType == numberpair::TileType::Gem; }
    /// A number that still has to be paired.
    bool IsInPlay() const { return active && !IsBlock(); }
    /// Cleared or empty: a pair can see across it.
    bool IsOpen() const { return !active && !IsBlock(); }

    /// Everything but the colour.
    bool Equals(const ZqBoardItemData& other) const;
    bool operator==(const ZqBoardItemData& other) const { return Equals(other); }
    /// The same place and value.
    bool CompareValue(const ZqBoardItemData& other) const;
    /// Whether the values belong together, whatever lies between the cells. Here 5 and 5 are the same value.
    bool IsMatch(const ZqBoardItemData& other, NumberCombineResult& type) const;

    engine::Json ToJObject() const;
    static engine::Json ToJArray(const std::vector<ZqBoardItemData>& cells);
    /// These throw `engine::JsonError` for anything that the writers above would not have written.
    static ZqBoardItemData Parse(const engine::Json& object);
    static std::vector<ZqBoardItemData> Parse(const std::vector<engine::Json>& array);
};

namespace numberpair {

using Grid = DynamicArray2D<ZqBoardItemData>;
using Cells = std::vector<ZqBoardItemData>;

/// The place after this one in reading order.
inline Vec2i NextPlace(Vec2i place, int width) {
    return place.x + 1 < width ? Vec2i(place.x + 1, place.y) : Vec2i(0, place.y + 1);
}

/// Whether `a` comes before `b` in reading order.
inline bool ComesFirst(Vec2i a, Vec2i b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

inline std::pair<Vec2i, Vec2i> InReadingOrder(Vec2i a, Vec2i b) {
    return ComesFirst(a, b) ? std::pair(a, b) : std::pair(b, a);
}

/// True for the eight places around `a`, and for `a` itself.
inline bool Touches(Vec2i a, Vec2i b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

}  // namespace numberpair
