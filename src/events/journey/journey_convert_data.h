#pragma once

#include <string_view>
#include <vector>

#include "blockpuzzle/rules/block_records.h"

struct LevelData;

/// Turns a level's data into what the block board and its tray start with.
namespace JourneyConvertData {

/// Throws `engine::Error` for a layout that cannot be read.
blockpuzzle::BoardContent GenerateBoardJourney(const LevelData& journeyLevel);
/// The values of a layout text by column and row. Throws `engine::Error` for a value that is no integer, or a line
/// shorter than the first.
blockpuzzle::Grid<int> GetTileArray(std::string_view matrixString);
blockpuzzle::Grid<int> TransposeMatrix(const blockpuzzle::Grid<int>& matrix);

/// The three opening pieces of the level being played.
std::vector<BlockData> GetDataInitBlockList(bool isShuffle);

}  // namespace JourneyConvertData
