#pragma once

#include <optional>
#include <vector>

#include "blockpuzzle/rules/hex/hex.h"
#include "blockpuzzle/rules/logic/grid.h"

// The pieces of a hexagonal board, and how they are drawn at random. The square game uses none of this.

/// A piece of hexagons. Each kind below starts out turned at random.
struct BlockInfo {
    int N = 1;  ///< its size class
    std::vector<Hex> points;
    int shapeIndex = 0;  ///< its colour slot

    static std::vector<Hex> GetRotate60Points(std::vector<Hex> cells);
    void Rotate60() { points = GetRotate60Points(points); }
    void RandomRotation();

protected:
    BlockInfo(int sizeClass, std::vector<Hex> cells) : N(sizeClass), points(std::move(cells)) { RandomRotation(); }
};

struct BlockOne : BlockInfo {
    BlockOne() : BlockInfo(1, {{0, 0, 0}}) {}
};
struct BlockC : BlockInfo {
    BlockC() : BlockInfo(1, {{0, 1, -1}, {-1, 0, 1}, {-1, 1, 0}, {1, 0, -1}}) {}
};
struct BlockI : BlockInfo {
    BlockI() : BlockInfo(2, {{1, -2, 1}, {0, -1, 1}, {-1, 0, 1}, {-2, 1, 1}}) {}
};
struct BlockL : BlockInfo {
    BlockL() : BlockInfo(1, {{0, 0, 0}, {0, 1, -1}, {-1, 1, 0}, {0, -1, 1}}) {}
};
struct BlockLF : BlockInfo {
    BlockLF() : BlockInfo(1, {{0, 0, 0}, {0, 1, -1}, {-1, 0, 1}, {0, -1, 1}}) {}
};
struct BlockT : BlockInfo {
    BlockT() : BlockInfo(1, {{0, 0, 0}, {0, -1, 1}, {-1, 1, 0}, {-1, 0, 1}}) {}
};

namespace HexBlockRandomData {

/// A piece of any kind, or the single cell when `small`, with its kind's colour slot.
BlockInfo GetRandomBlockInfo(bool small);

}  // namespace HexBlockRandomData

/// The hexagonal game's matrix shapes, and the colour drawn for each. Its matrices are indexed [row, column].
class BlockRandomDataHex {
public:
    using Matrix = blockpuzzle::Grid<int>;

    struct Draw {
        Matrix shape;
        int shapeIndex = 0;  ///< its colour slot
    };

    static BlockRandomDataHex& getSharedInstance();

    std::vector<Color> shapeColors;
    std::vector<Matrix> shapeData{Matrix(1, 1, 1)};
    /// One for each shape. No colour repeats until all have been drawn.
    std::vector<Color> randomShapeColors;

    void RandmonShapeColors();
    static void RandomShapeColors() { getSharedInstance().RandmonShapeColors(); }
    static Color getRandomColor();
    /// A shape turned at random: the first one when `small`.
    static Draw getRandomShapeData(bool small);
    /// Turn 0 leaves it, 1 is a half turn, 2 a quarter turn anticlockwise, 3 one clockwise. None for any other.
    static std::optional<Matrix> getRotatedMatrix(int turn, const Matrix& matrix);

private:
    BlockRandomDataHex();
};
