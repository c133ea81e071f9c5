/*
 * Fills the opening board for the classic, block and gem rules, from dealt numbers or from a level
 * design. The fillers share one loop, which walks the cells of an empty board, lets the mode fill
 * each one and stores it in the grid. For designs, DesignReader merges fixed and dealt numbers; a
 * blank design hands its dealt numbers to the generated filler of the same mode. Gem boards bring
 * the profile's gem tables up to date before they choose any gems.
 */
#include "numberpair/board/model/board_fillers.h"

#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "events/journey/journey_asset.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/model/zq_game_board_logic.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/log/engine_log.h"

namespace numberpair {
namespace {

/// Writes the lines in view: each cell begins empty and is handed to `fill`.
template <class Fill>
Cells FillLinesInView(Grid& board, Fill fill) {
    Cells cells = ZqGameBoardLogic::CreateEmptyBoard().ToList();
    for (ZqBoardItemData& cell : cells) {
        // `fill` may replace the whole cell but must keep its x and y, which decide where the cell
        // is stored next.
        fill(cell);
        board.Set(cell.x, cell.y, cell);
    }
    return cells;
}

// Replaces the cell, tile type included. Fillers therefore give the number first and the Block or
// Gem type after it.
void GiveNumber(ZqBoardItemData& cell, int number) {
    cell = ZqBoardItemData::Number(cell.x, cell.y, number);
}

void GiveOpeningNumber(ZqBoardItemData& cell, Numbers& numbers) {
    // Lines below the opening ones stay empty and use up no number.
    if (cell.y < OPENING_LINES) GiveNumber(cell, PopNumberFromList(&numbers));
}

void GiveGem(ZqBoardItemData& cell, int kind) {
    if (const std::optional<int> suffix = GemSuffixOf(kind)) {
        cell.tileType = numberpair::TileType::Gem;
        cell.tileTypeSuffix = *suffix;
    }
}

/// A design as a filler reads it, cell by cell.
class DesignReader {
public:
    DesignReader(std::vector<LevelCell> numbers, std::vector<LevelCell> tiles, GameMode mode)
        : _fixed(std::move(numbers)), _tiles(std::move(tiles)) {
        // Without fixed numbers the design counts as at least OPENING_LINES long, so a short list
        // of tiles alone does not make it blank.
        const int lines = std::max(_fixed.empty() ? OPENING_LINES : LinesOf(_fixed), LinesOf(_tiles));
        if ((_fixed.empty() && _tiles.empty()) || lines < OPENING_LINES) {
            _fixed.clear();
            _tiles.clear();
        }
        // Dealt even for a blank design, because the fillers pass these numbers on to the
        // generated board.
        _dealt = DealNumbers(mode, std::max(lines, OPENING_LINES));
    }

    DesignReader(const LevelDesign& design, GameMode mode)
        : DesignReader(design.GetListLevelFixNumber(), design.GetListLevelFixGem(), mode) {}

    /// A design that is empty, or shorter than an opening board, gives way to a generated board.
    bool IsBlank() const { return _fixed.empty() && _tiles.empty(); }
    const Numbers& Dealt() const { return _dealt; }

    /// The design's own number, or the next one dealt, for as long as the design lasts.
    void GiveNumberTo(ZqBoardItemData& cell) {
        // Only open cells use up dealt numbers. With fixed numbers present, cells past their end
        // stay empty; with none, dealing goes on until the numbers run out.
        if (const int number = At(_fixed, cell); number > 0) {
            GiveNumber(cell, number);
        } else if ((_fixed.empty() || toolkit::IsIndexOf(_fixed, IndexOf(cell))) && !_dealt.empty()) {
            GiveNumber(cell, PopNumberFromList(&_dealt));
        }
    }

    /// The same, but a dealt number keeps the place that it was dealt for.
    void OverlayNumberOn(ZqBoardItemData& cell) const {
        if (!toolkit::IsIndexOf(_fixed, IndexOf(cell))) return;
        const int number = At(_fixed, cell);
        // Reads by the cell's own index and removes nothing: if cell 0 is fixed and cell 1 is
        // open, cell 1 gets entry 1 of the dealt numbers, and entry 0 goes unused.
        GiveNumber(cell, number > 0 ? number : _dealt.at(IndexOf(cell)));
    }

    // 0 means no special tile, and is also the answer for a cell outside the list.
    int SpecialTileAt(const ZqBoardItemData& cell) const { return At(_tiles, cell); }

private:
    static int LinesOf(const std::vector<LevelCell>& cells) {
        // Rounds up, so LINE_WIDTH + 1 cells make two lines.
        return static_cast<int>((cells.size() + LINE_WIDTH - 1) / LINE_WIDTH);
    }
    static int IndexOf(const ZqBoardItemData& cell) { return CoordinatesToIndex(cell.y, cell.x, LINE_WIDTH); }
    static int At(const std::vector<LevelCell>& cells, const ZqBoardItemData& cell) {
        return toolkit::IsIndexOf(cells, IndexOf(cell)) ? cells[IndexOf(cell)].Number : 0;
    }

    std::vector<LevelCell> _fixed, _tiles;
    Numbers _dealt;
};

/// Returns what is left to collect. Once a gem of the level is collected, a new board does not start it over.
const GemLevelData& BeginGemTables(const GemLevelData& targets) {
    UserProfileData& profile = UserProfileData::Ins();
    profile.gemModeInfo = targets;
    // The test is whether a collected table exists, not what it holds. With a target of 5 and 3
    // left to collect, a new board is planned from the 3.
    if (!profile.gemCollected.GemData) profile.gemRemain = targets;
    return profile.gemRemain;
}

}  // namespace

Numbers DealNumbers(GameMode mode, int totalRow, int totalCol) {
    const UserProfileData& profile = UserProfileData::Ins();
    const int pairCount = GameConfig::GetPairOnStage(profile.GetStage(mode), profile.GetHighestStage());
    EngineLog::LogC("Gen: Pair = {0} Highest Stage:{1}", pairCount, profile.GetHighestStage());
    return MatchControlList(totalRow, totalCol, pairCount);
}

std::optional<int> GemSuffixOf(int kind) {
    const int gemCount = JourneyGemSet().GemCount();
    if (gemCount == 0) return std::nullopt;
    // The sum is taken in 64 bits so that it cannot overflow, and the second remainder brings
    // negative values into range. With 5 gems, 7 gives 2 and -1 gives 4.
    const int64_t index = int64_t{UserProfileData::Ins().currentGemSpriteIndex} + kind;
    return static_cast<int>((index % gemCount + gemCount) % gemCount);
}

}  // namespace numberpair

using numberpair::Cells;
using numberpair::DesignReader;
using numberpair::FillLinesInView;
using numberpair::Grid;
using numberpair::Numbers;
using numberpair::Places;

Cells BoardLogicClassicMode::FillNumberIntoEmptyBoard(Grid& board, Numbers numbers) {
    return FillLinesInView(board, [&](ZqBoardItemData& cell) { numberpair::GiveOpeningNumber(cell, numbers); });
}

Cells BoardLogicClassicMode::FillNumberFromLevelDesign(Grid& board) {
    const LevelDesign& source =
        GameDefinesData::Ins()->GetLevelDesignScore(numberpair::CurrentPlay(), numberpair::DateInPlay());
    const DesignReader design(source.GetListLevelFixNumber(), {}, GameMode::Score);
    // The numbers were dealt for the stage of Score mode, and the generated board keeps them.
    if (design.IsBlank()) return FillNumberIntoEmptyBoard(board, design.Dealt());

    EngineLog::LogI("[Fill] From the design {}", source.LevelName);
    return FillLinesInView(board, [&](ZqBoardItemData& cell) { design.OverlayNumberOn(cell); });
}

Cells BoardLogicBlockMode::FillNumberIntoEmptyBoard(Grid& board, Numbers numbers, bool isFromBooster) {
    const int blockCount = GameConfig::GetBlocksOnStage(UserProfileData::Ins().GetStage(GameMode::Block));
    // Must come before the fill, which uses up `numbers`: the choice of places needs the whole
    // list.
    const Places blocks = GetRandomBlockTileIndex(board, 0, blockCount, isFromBooster, numbers);
    return FillLinesInView(board, [&](ZqBoardItemData& cell) {
        numberpair::GiveOpeningNumber(cell, numbers);
        if (toolkit::Contains(blocks, cell.Position())) cell.tileType = numberpair::TileType::Block;
    });
}

Cells BoardLogicBlockMode::FillNumberIntoFromLevelDesign(Grid& board, bool isFromBooster) {
    DesignReader design(GameDefinesData::Ins()->GetLevelDesign(GameMode::Block), GameMode::Block);
    if (design.IsBlank()) return FillNumberIntoEmptyBoard(board, design.Dealt(), isFromBooster);

    return FillLinesInView(board, [&](ZqBoardItemData& cell) {
        design.GiveNumberTo(cell);
        const int tile = design.SpecialTileAt(cell);
        // A positive tile replaces the number and a negative one makes a Block with value 0. So 4
        // gives the value 4, -1 gives a Block, and 0 leaves the cell as it was.
        if (tile != 0) cell.value = std::max(tile, 0);
        if (tile < 0) cell.tileType = numberpair::TileType::Block;
    });
}

Cells BoardLogicGemMode::FillNumberIntoEmptyBoard(Grid& board, Numbers numbers, const GemLevelData& gemModeData) {
    const GemLevelData& remaining = numberpair::BeginGemTables(gemModeData);
    const Places places = GetIdxList(remaining);
    const std::vector<int> kinds = GetTypeList(remaining);
    return FillLinesInView(board, [&](ZqBoardItemData& cell) {
        numberpair::GiveOpeningNumber(cell, numbers);
        // The two lists run side by side: the cell at places[2] gets kinds[2]. A place with no
        // matching kind keeps its plain number.
        const int gem = toolkit::IndexOf(places, cell.Position());
        if (toolkit::IsIndexOf(kinds, gem)) numberpair::GiveGem(cell, kinds[gem]);
    });
}

Cells BoardLogicGemMode::FillNumberIntoFromLeveDesign(Grid& board, const GemLevelData& gemModeData) {
    DesignReader design(GameDefinesData::Ins()->GetLevelDesign(GameMode::Gem), GameMode::Gem);
    // With an empty gem set GemSuffixOf has no picture to give, so the design's gems could not be
    // placed. The generated filler begins the gem tables itself, which is why this path returns
    // before doing so.
    if (design.IsBlank() || numberpair::JourneyGemSet().GemCount() == 0) {
        return FillNumberIntoEmptyBoard(board, design.Dealt(), gemModeData);
    }

    const auto kindCount = std::ssize(GetTypeList(numberpair::BeginGemTables(gemModeData)));
    return FillLinesInView(board, [&](ZqBoardItemData& cell) {
        design.GiveNumberTo(cell);
        // A kind that the level does not ask for becomes its first one.
        const int kind = -design.SpecialTileAt(cell) - 1;
        // Tile -1 is kind 0 and -3 is kind 2; 0 and positive tiles come out below 0 and place no
        // gem. If the level asks for two kinds, -3 falls back to kind 0.
        if (kind >= 0) numberpair::GiveGem(cell, kind < kindCount ? kind : 0);
    });
}
