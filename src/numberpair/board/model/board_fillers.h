// What each mode makes of the opening numbers, and where its special tiles go. A filler writes the lines in view
// onto an empty board and returns the cells that it wrote.
#pragma once

#include <optional>
#include <vector>

#include "numberpair/board/game_mode.h"
#include "numberpair/board/gem_level_data.h"
#include "numberpair/board/model/opening_numbers.h"

namespace numberpair {

using Places = std::vector<Vec2i>;

/// Opening numbers with the pair count that the mode's stage asks for.
Numbers DealNumbers(GameMode mode, int totalRow, int totalCol = LINE_WIDTH);

/// The picture of a level's gem kind in the journey's gem set. None when the set is empty.
std::optional<int> GemSuffixOf(int kind);

}  // namespace numberpair

namespace BoardLogicClassicMode {

numberpair::Cells FillNumberIntoEmptyBoard(numberpair::Grid& board, numberpair::Numbers numbers);
/// Score mode, in a daily challenge or a journey.
numberpair::Cells FillNumberFromLevelDesign(numberpair::Grid& board);

}  // namespace BoardLogicClassicMode

namespace BoardLogicBlockMode {

numberpair::Cells FillNumberIntoEmptyBoard(numberpair::Grid& board, numberpair::Numbers numbers, bool isFromBooster);
numberpair::Cells FillNumberIntoFromLevelDesign(numberpair::Grid& board, bool isFromBooster);

/// Places for new Block tiles, after those of the Block tiles that it met on the board. New ones take a line each and
/// touch no other; on an opening board they spare the numbers that pair. With no room for them there are fewer.
numberpair::Places GetRandomBlockTileIndex(const numberpair::Grid& board, int numberOfTiles, int amountOfBlocks,
                                           bool isFromBooster, const numberpair::Numbers& numbers = {});
/// The more numbers an Add brings, the more Block tiles come with them. None when it brings no Block tile.
std::optional<numberpair::Places> GetBlockTileIndexFromBooster(const numberpair::Grid& board,
                                                               int amountOfRemainingNumbers);
/// Whether none of the list lies on the eight places around `coor`.
bool CheckValidSurroundingBlocks(Vec2i coor, const numberpair::Places& blocksList);

}  // namespace BoardLogicBlockMode

namespace BoardLogicGemMode {

constexpr int InitLine = numberpair::OPENING_LINES;

/// These two also begin the profile's gem tables.
numberpair::Cells FillNumberIntoEmptyBoard(numberpair::Grid& board, numberpair::Numbers numbers,
                                           const GemLevelData& gemModeData);
numberpair::Cells FillNumberIntoFromLeveDesign(numberpair::Grid& board, const GemLevelData& gemModeData);

/// The journey level's gem targets. Other play has no table.
GemLevelData GetGemData();
/// `types` different kinds of gem, each with this amount.
std::map<int, int> RandomGems(int types, int amount);

/// The places and the kinds of an opening board's gems, at most three.
numberpair::Places GetIdxList(const GemLevelData& gems);
std::vector<int> GetTypeList(const GemLevelData& gems);

/// The kinds of which the player still needs some.
std::vector<int> GetGemTypesCanSpawn();
/// The places and the kinds of an Add's gems. There are never more places than kinds.
numberpair::Places GetIdxListFromBooster(const numberpair::Grid& board, numberpair::Places listIdxCanSpawn);
std::vector<int> GetTypeListWhenUseBooster();

/// Places that do not touch each other: on the first lines, or among the given ones and clear of the board's gems.
numberpair::Places GetRandomGemTileIndex(int amount, int numOfRowCanSpawn);
numberpair::Places GetRandomGemTileIndex(const numberpair::Grid& board, int amount, numberpair::Places listIdxCanSpawn);

}  // namespace BoardLogicGemMode
