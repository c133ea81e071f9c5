/*
 * Draws the pieces of the hexagonal board in two forms: `BlockInfo` pieces made of cube-coordinate
 * cells and turned in sixths, and matrices turned in quarters. `HexBlockRandomData` picks a kind
 * whose constructor turns it, while `BlockRandomDataHex` keeps a shared instance with the shapes
 * and a colour drawn for each. All random choices go through `RandomIndex` and so advance the one
 * game generator. The theme's number of tile colours bounds the colour slots.
 */
#include "blockpuzzle/rules/hex/hex_pieces.h"

#include "blockpuzzle/play/theme/theme_mode_controller.h"
#include "blockpuzzle/rules/block_random_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

int RandomIndex(size_t count) {
    return engine::GameRandom().Range(0, static_cast<int>(count));
}

/// The theme has no colours before it has started; it then counts as having one.
int ColorSlot(int index) {
    return index % std::max(static_cast<int>(ThemeModeController::tileColors.size()), 1);
}

// Returns the kind as a plain `BlockInfo`. The kinds add no fields, so the copy loses nothing and
// keeps the random turn that the constructor made.
template <class Kind>
BlockInfo Make() {
    return Kind();
}

void LogRotated(const BlockRandomDataHex::Matrix& matrix) {
    std::string text = "=== ROTATED MATRIX";
    // `Places` runs through the second index first, so `at.y == 0` marks the start of a row of
    // this [row, column] matrix and breaks the line there.
    for (const Vec2i at : matrix.Places()) text += fmt::format("{}{} ", at.y == 0 ? "\n" : "", matrix[at]);
    engine::log::Info("{}", text);
}

}  // namespace

std::vector<Hex> BlockInfo::GetRotate60Points(std::vector<Hex> cells) {
    for (Hex& cell : cells) cell = cell.Turned60();
    return cells;
}

void BlockInfo::RandomRotation() {
    constexpr size_t SIDES = 6;

    // Draws 0 to 5 turns, as a sixth one would bring the piece back to where it started.
    for (int turns = RandomIndex(SIDES); turns > 0; --turns) Rotate60();
}

BlockInfo HexBlockRandomData::GetRandomBlockInfo(bool small) {
    constexpr std::array KINDS = {Make<BlockOne>, Make<BlockC>,  Make<BlockI>,
                                  Make<BlockL>,   Make<BlockLF>, Make<BlockT>};

    // Drawn even when `small` discards it, so both cases take this roll from the generator before
    // the piece is made and turned.
    const int drawn = RandomIndex(KINDS.size());
    const int kind = small ? 0 : drawn;
    BlockInfo piece = KINDS[kind]();
    piece.shapeIndex = ColorSlot(kind);
    return piece;
}

BlockRandomDataHex::BlockRandomDataHex()
    : shapeColors(BlockRandomData::shapeColors.begin(), BlockRandomData::shapeColors.end()) {
    RandmonShapeColors();
}

BlockRandomDataHex& BlockRandomDataHex::getSharedInstance() {
    static BlockRandomDataHex shared;
    return shared;
}

void BlockRandomDataHex::RandmonShapeColors() {
    randomShapeColors.clear();
    std::vector<Color> unused;
    // Colours are taken out of a bag that is refilled when it runs empty. With 3 colours and 5
    // shapes, the first three shapes all differ and the last two come from a fresh bag.
    while (randomShapeColors.size() < shapeData.size()) {
        if (unused.empty()) unused = shapeColors;
        const int drawn = RandomIndex(unused.size());
        randomShapeColors.push_back(unused.at(drawn));
        unused.erase(unused.begin() + drawn);
    }
}

Color BlockRandomDataHex::getRandomColor() {
    const std::vector<Color>& colors = getSharedInstance().shapeColors;
    return colors.at(RandomIndex(colors.size()));
}

BlockRandomDataHex::Draw BlockRandomDataHex::getRandomShapeData(bool small) {
    constexpr size_t TURNS = 4;

    const std::vector<Matrix>& shapes = getSharedInstance().shapeData;
    const int index = small ? 0 : RandomIndex(shapes.size());
    // The roll is 0 to 3 and each of these has a case in `getRotatedMatrix`, so `value()` finds a
    // matrix here.
    const Matrix turned = getRotatedMatrix(RandomIndex(TURNS), shapes.at(index)).value();
    LogRotated(turned);
    return {turned, ColorSlot(index)};
}

std::optional<BlockRandomDataHex::Matrix> BlockRandomDataHex::getRotatedMatrix(int turn, const Matrix& matrix) {
    // With rows first, a grid's own turn comes out anticlockwise.
    switch (turn) {
        case 0: return matrix;
        // `Turned` moves the value at [0, 0] to [height - 1, 0]. Read as row and column, that is
        // from the top left to the bottom left, so one call is a quarter turn anticlockwise and
        // three make a clockwise one.
        case 1: return matrix.Turned().Turned();
        case 2: return matrix.Turned();
        case 3: return matrix.Turned().Turned().Turned();
        default: return std::nullopt;
    }
}
