/*
 * Turns a level's layout texts into the starting block board, and its shape numbers into the
 * opening tray. The board takes each cell's type from MapMatrix and its colour or kind from
 * ColorMatrix. Both pass through GetTileArray, which parses line by line and then transposes, so
 * that cells are addressed by column and row.
 */
#include "events/journey/journey_convert_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "blockpuzzle/rules/block_random_data.h"
#include "data/user_profile_data.h"
#include "engine/base/log.h"
#include "events/journey/level_rules.h"
#include "toolkit/collections/shuffle.h"
#include "toolkit/util/text.h"

namespace JourneyConvertData {
namespace {

using blockpuzzle::Grid;

int ParseValue(std::string_view text) {
    if (const std::optional<int> value = toolkit::ParseInteger(text)) return *value;
    throw engine::Error(fmt::format("its layout holds \"{}\", which is no whole number", text));
}

TileData MakeCell(TileType type, int value) {
    if (type != TileType::Rock) return {type, value};

    // A rock packs two facts into one number: the remainder is its kind and the quotient its
    // state. With a step of 10, 21 is kind 1 in state 2.
    TileData rock(type, value % journey::ROCK_STATE_STEP);
    rock.VaseStatus = value / journey::ROCK_STATE_STEP;
    return rock;
}

}  // namespace

blockpuzzle::BoardContent GenerateBoardJourney(const LevelData& journeyLevel) {
    const Grid<int> types = GetTileArray(journeyLevel.MapMatrix), values = GetTileArray(journeyLevel.ColorMatrix);

    blockpuzzle::BoardContent board(blockpuzzle::BOARD_SIZE, blockpuzzle::BOARD_SIZE);
    for (const Vec2i at : board.Places()) {
        // Cells outside a small layout, and those with a type of zero or less, keep the board's
        // default, so ColorMatrix need only cover the occupied ones.
        if (!types.Contains(at) || types[at] <= 0) continue;
        if (!values.Contains(at)) throw engine::Error("its ColorMatrix is smaller than its MapMatrix");
        board[at] = MakeCell(static_cast<TileType>(types[at]), values[at]);
    }
    return board;
}

Grid<int> GetTileArray(std::string_view matrixString) {
    const std::vector<std::string_view> lines = toolkit::Split(matrixString, '\n');
    const int width = static_cast<int>(toolkit::Split(lines.at(0), ',').size());

    // Two lines of three values fill a 2 by 3 grid as (line, column). Transposed it is 3 by 2, and
    // the last value of the first line sits at (2, 0).
    Grid<int> byLine(static_cast<int>(lines.size()), width);
    for (int row = 0; row < std::ssize(lines); ++row) {
        const std::vector<std::string_view> values = toolkit::Split(lines[row], ',');
        if (std::ssize(values) < width) throw engine::Error(fmt::format("line {} of its layout is too short", row + 1));
        for (int column = 0; column < width; ++column) byLine(row, column) = ParseValue(values[column]);
    }
    return TransposeMatrix(byLine);
}

Grid<int> TransposeMatrix(const Grid<int>& matrix) {
    Grid<int> transposed(matrix.Height(), matrix.Width());
    for (const Vec2i at : matrix.Places()) transposed(at.y, at.x) = matrix[at];
    return transposed;
}

std::vector<BlockData> GetDataInitBlockList(bool isShuffle) {
    const std::vector<int>& numbers = UserProfileData::Ins().currentJourneyLevel()->LevelData.FirstBlockSpawn;
    engine::log::Info("firstBlockSpawn {}", fmt::join(numbers, " "));
    BlockRandomData& shapes = BlockRandomData::getSharedInstance();

    std::vector<BlockData> pieces(journey::OPENING_PIECES);
    for (size_t i = 0; i < pieces.size() && i < numbers.size(); ++i) {
        // Shape numbers count from 1 and the lookup from 0: 3 asks for index 2, and 0 or less is
        // treated as 1.
        pieces[i] = {shapes.GetShapeWithIndex(std::max(numbers[i], 1) - 1), shapes.GetRandIndexColorData()};
    }
    if (isShuffle) Utilities::ShuffleArray(pieces);
    return pieces;
}

}  // namespace JourneyConvertData
