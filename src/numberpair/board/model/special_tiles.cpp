// Where Block and Gem tiles go, on an opening board and after an Add.

#include <numeric>

#include "data/user_profile_data.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/model/board_fillers.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/model/zq_game_board_logic.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/log/engine_log.h"

using numberpair::Grid;
using numberpair::Places;

namespace {

/// The lines that are left may have no room at all.
constexpr int MOST_BLOCK_ATTEMPTS = 500;
// Caps both the places and the kinds drawn for an opening board, so the two lists stay within the
// same limit.
constexpr int MOST_OPENING_GEMS = 3;

// The result serves as an index below `count`. It comes from the generator that
// `ZqGameBoardLogic::Fill` seeds, so these draws follow from the seed.
int Draw(int count) {
    return engine::GameRandom().Range(0, count);
}

// The list must not be empty: `at` throws on it. The loops that call this test for that before
// each draw.
template <class T>
T DrawFrom(const std::vector<T>& list) {
    return list.at(Draw(static_cast<int>(list.size())));
}

// A negative count gives an empty list instead of a huge vector. Consecutive(4, 3) gives 4, 5, 6.
std::vector<int> Consecutive(int first, int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// Scans from the left up to the line's own length, so a short line is read no farther than it
// goes.
std::optional<Vec2i> FirstBlockOfLine(const Grid& board, int y) {
    for (int x = 0; x < board.GetLength(y); ++x) {
        if (board.Get(x, y).IsBlock()) return Vec2i(x, y);
    }
    return std::nullopt;
}

/// The first Block tile of each line but the last.
Places BlocksOnBoard(const Grid& board) {
    constexpr int MOST_LINES = 99;

    Places blocks;
    for (int y = 0; y < std::min(board.Last().y, MOST_LINES); ++y) {
        if (const std::optional<Vec2i> block = FirstBlockOfLine(board, y)) blocks.push_back(*block);
    }
    return blocks;
}

/// The first line from `baseLine` on with room for a number, or else the one after the last.
int GetRowStartFill(const Grid& board, int baseLine) {
    // A cleared number keeps its value, so it counts as filled here. What makes room is a cell
    // that holds `EMPTY_VALUE`.
    const auto isEmpty = [](const ZqBoardItemData& cell) { return cell.value == numberpair::EMPTY_VALUE; };
    int y = baseLine;
    while (y < board.Height() && std::ranges::none_of(*board.GetLine(y), isEmpty)) ++y;
    return y;
}

std::vector<int> LinesOfAdd(const Grid& board, const Places& blocks, int numberOfTiles) {
    const int start = GetRowStartFill(board, blocks.empty() ? 0 : blocks.back().y);
    const int count = numberOfTiles / numberpair::LINE_WIDTH;
    EngineLog::LogI("[Block] =======================================");
    EngineLog::LogI("[Block] Start: {0}", start);
    EngineLog::LogI("[Block] Num of row to fill: {0}", count);
    EngineLog::LogI("[Block] End: {0}", start + count);
    return Consecutive(start, count);
}

// `Touches` is also true for the centre itself, so a drawn place goes out along with its
// neighbours and cannot be drawn twice.
void DropAround(Places& candidates, Vec2i centre) {
    std::erase_if(candidates, [centre](Vec2i place) { return numberpair::Touches(place, centre); });
}

// Draws places of which no two touch, even diagonally. In a single line of nine, drawing x = 4
// leaves 0 to 2 and 6 to 8. When the candidates run out first, the result is shorter than
// `amount`.
Places DrawApart(Places candidates, int amount) {
    Places places;
    while (std::ssize(places) < amount && !candidates.empty()) {
        places.push_back(DrawFrom(candidates));
        DropAround(candidates, places.back());
    }
    return places;
}

std::vector<int> KindsWithAmount(const GemLevelData& gems) {
    std::vector<int> kinds;
    if (!gems.GemData) return kinds;
    for (const auto& [kind, amount] : *gems.GemData) {
        if (amount > 0) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

// Draws places at random and rejects the unfit ones. The result holds the Blocks already known as
// well as the new ones, so its size is not the number of new Blocks, and fewer than asked may be
// added when the attempts run out.
Places BoardLogicBlockMode::GetRandomBlockTileIndex(const Grid& board, int numberOfTiles, int amountOfBlocks,
                                                    bool isFromBooster, const numberpair::Numbers& numbers) {
    const std::vector<bool> matched = numberpair::GetMatchedIndicesList(numbers);
    // Keeps an opening Block off the numbers flagged in `matched`. An index past that list counts
    // as free, and an Add skips the test.
    const auto coversPair = [&](Vec2i place) {
        const int index = numberpair::CoordinatesToIndex(place.y, place.x, numberpair::LINE_WIDTH);
        return !isFromBooster && toolkit::IsIndexOf(matched, index) && matched[index];
    };

    Places blocks = BlocksOnBoard(board);
    std::vector<int> freeLines =
        isFromBooster ? LinesOfAdd(board, blocks, numberOfTiles) : Consecutive(0, numberpair::OPENING_LINES);

    for (int attempt = 0; attempt < MOST_BLOCK_ATTEMPTS && amountOfBlocks > 0 && !freeLines.empty(); ++attempt) {
        const int y = DrawFrom(freeLines);
        // During an Add, a line that already has a Block takes no second one. Its Block joins the
        // list, so later draws keep clear of it; the attempt is spent, but `amountOfBlocks` stays.
        if (const std::optional<Vec2i> existing = FirstBlockOfLine(board, y); existing && isFromBooster) {
            if (!toolkit::Contains(blocks, *existing)) blocks.push_back(*existing);
            continue;
        }
        const Vec2i place(Draw(ZqGameBoardLogic::FIXED_BOARD_WIDTH), y);
        if (!CheckValidSurroundingBlocks(place, blocks) || coversPair(place)) continue;
        blocks.push_back(place);
        // A line that received a Block is not drawn again, which limits each call to one new Block
        // a line.
        std::erase(freeLines, y);
        --amountOfBlocks;
    }
    return blocks;
}

// With 30 numbers left, the steps 10 and 28 are reached and earn two Blocks; a roll of 80 takes
// one off. Below 10 numbers, or at one earned and a high roll, there is no list at all, and the
// append then does no Block handling.
std::optional<Places> BoardLogicBlockMode::GetBlockTileIndexFromBooster(const Grid& board,
                                                                        int amountOfRemainingNumbers) {
    constexpr int FULL_COUNT_PERCENT = 75;
    /// Each of these counts of numbers, once reached, earns one Block tile.
    constexpr std::array STEPS = {10, 28, 55};

    const int roll = RenkUtils::RandomInt(1, 100);
    const auto earned = std::ranges::count_if(STEPS, [&](int step) { return amountOfRemainingNumbers >= step; });
    const int blockCount = static_cast<int>(earned) - (roll <= FULL_COUNT_PERCENT ? 0 : 1);
    if (blockCount <= 0) return std::nullopt;
    return GetRandomBlockTileIndex(board, amountOfRemainingNumbers, blockCount, true);
}

// A Block on `coor` itself is no obstacle, so a place can be tested against a list that already
// contains it.
bool BoardLogicBlockMode::CheckValidSurroundingBlocks(Vec2i coor, const Places& blocksList) {
    return std::ranges::none_of(blocksList,
                                [coor](Vec2i block) { return block != coor && numberpair::Touches(block, coor); });
}

// Outside Journey there are no targets to look up, and the caller gets a default `GemLevelData`.
GemLevelData BoardLogicGemMode::GetGemData() {
    if (numberpair::CurrentPlay() != GamePlay::Journey) return {};
    return GemLevelData::GetLevelData(UserProfileData::Ins().GetGemAmountTargetJourney());
}

// Kinds are numbered from 0, and every kind drawn gets the same amount.
std::map<int, int> BoardLogicGemMode::RandomGems(int types, int amount) {
    std::map<int, int> gems;
    for (const int kind : ListExt::Random(Consecutive(0, GameDefinesData::GEM_TILE_COLOR_AMOUNT), types)) {
        gems[kind] = amount;
    }
    return gems;
}

// One place for each entry up to the cap: five kinds give three places, and missing data gives
// none.
Places BoardLogicGemMode::GetIdxList(const GemLevelData& gems) {
    const int kindCount = gems.GemData ? static_cast<int>(gems.GemData->size()) : 0;
    return GetRandomGemTileIndex(std::min(kindCount, MOST_OPENING_GEMS), InitLine);
}

// Shuffling before the cut gives each kind a chance when there are more than three. A shorter list
// keeps its order.
std::vector<int> BoardLogicGemMode::GetTypeList(const GemLevelData& gems) {
    std::vector<int> kinds = KindsWithAmount(gems);
    if (kinds.size() >= MOST_OPENING_GEMS) {
        Utils::Shuffle(kinds);
        kinds.resize(MOST_OPENING_GEMS);
    }
    return kinds;
}

std::vector<int> BoardLogicGemMode::GetGemTypesCanSpawn() {
    return KindsWithAmount(UserProfileData::Ins().gemRemain);
}

// With one kind left, a roll under 25 brings no gem; two kinds bring exactly one; three or more
// bring a second from a roll of 50 on. `GetTypeListWhenUseBooster` never returns fewer kinds than
// the places asked for here, and a kind left over simply goes unused.
Places BoardLogicGemMode::GetIdxListFromBooster(const Grid& board, Places listIdxCanSpawn) {
    constexpr int LONE_KIND_FROM = 25, SECOND_GEM_FROM = 50;

    const int roll = RenkUtils::RandomInt(0, 100);
    const int amount = [&] {
        switch (GetGemTypesCanSpawn().size()) {
            case 0: return 0;
            case 1: return roll >= LONE_KIND_FROM ? 1 : 0;
            case 2: return 1;
            default: return roll >= SECOND_GEM_FROM ? 2 : 1;
        }
    }();
    return GetRandomGemTileIndex(board, amount, std::move(listIdxCanSpawn));
}

std::vector<int> BoardLogicGemMode::GetTypeListWhenUseBooster() {
    std::vector<int> kinds = GetGemTypesCanSpawn();
    Utils::Shuffle(kinds);
    if (!kinds.empty()) kinds.resize(kinds.size() >= 3 ? 2 : 1);
    return kinds;
}

Places BoardLogicGemMode::GetRandomGemTileIndex(int amount, int numOfRowCanSpawn) {
    Places candidates;
    for (int y = 0; y < numOfRowCanSpawn; ++y) {
        for (int x = 0; x < ZqGameBoardLogic::FIXED_BOARD_WIDTH; ++x) candidates.emplace_back(x, y);
    }
    return DrawApart(std::move(candidates), amount);
}

// Gems already on the board push away candidates first, so a new gem touches neither an old one
// nor another new one.
Places BoardLogicGemMode::GetRandomGemTileIndex(const Grid& board, int amount, Places listIdxCanSpawn) {
    for (const ZqBoardItemData& gem : board.ToList(&ZqBoardItemData::IsGem)) {
        DropAround(listIdxCanSpawn, gem.Position());
    }
    return DrawApart(std::move(listIdxCanSpawn), amount);
}
