/*
 * Runs the number board of one game: deals it, extends it, clears pairs, judges win and loss, and
 * saves and loads it. `Init` comes before play, since the mode steers dealing and goals and the
 * width steers every path and append. `Fill` is the one way to new numbers and branches on whether
 * the board has cells; `Combine` hands the clearing to the pair rules. Width and tutorial flag are
 * static, so all boards share them. Scores, gems and Adds live in the shared counters and the
 * profile, not in the board.
 */
#include "numberpair/board/model/zq_game_board_logic.h"

#include "data/game_config.h"
#include "data/user_profile_data.h"
#include "numberpair/board/game_in_play.h"
#include "numberpair/board/game_mode_names.h"
#include "numberpair/board/model/board_fillers.h"
#include "numberpair/board/model/game_defines_data.h"
#include "numberpair/board/model/zq_tutorial_controller.h"
#include "toolkit/collections/list_ext.h"
#include "toolkit/debug/cheat_game.h"
#include "toolkit/log/engine_log.h"

using engine::Json;
using numberpair::Cells;
using numberpair::Grid;
using numberpair::Places;

namespace {

/// The colour of the Block, Gem and empty cells that an Add writes.
constexpr int NO_COLOR = -1;

/// What a saved game holds. Either half may be missing.
struct SavedGame {
    Grid board;
    std::optional<int> adds;

    // Builds a local result, so if anything throws halfway, the caller's game keeps neither half.
    static SavedGame Read(const Json& saved, int width) {
        SavedGame game;
        if (const Json* cells = saved.Find("board"); cells && cells->IsArray()) {
            game.board = numberpair::BoardOfCells(ZqBoardItemData::Parse(cells->AsArray()), width);
        }
        // A saved 0 stays 0 and differs from a missing entry: a player who has spent the Adds does
        // not get the default number back.
        if (const Json* adds = saved.Find("NumAdd")) game.adds = std::max(adds->AsInt(), 0);
        return game;
    }
};

/// The special tiles that come with an Add.
struct AddedTiles {
    // Without a value, the append neither places Blocks nor looks for standing ones.
    std::optional<Places> blocks;
    Places gems;
    std::vector<int> gemKinds;

    /// Makes a Gem tile of the cell if one is due on its place.
    void PlaceGem(ZqBoardItemData& cell) {
        if (gemKinds.empty() || !toolkit::Contains(gems, cell.Position())) return;
        // The kind is taken off the list even when it has no suffix; the cell then stays a plain
        // number. Kinds go to gem places in the order in which the append reaches them.
        if (const std::optional<int> suffix = numberpair::GemSuffixOf(ListExt::PopFirst(gemKinds))) {
            cell.colorId = NO_COLOR;
            cell.tileType = numberpair::TileType::Gem;
            cell.tileTypeSuffix = *suffix;
        }
    }
};

// For Gem mode the candidates are the very places that the append will write: after (7, 4), a
// count of 3 gives (8, 4), (0, 5) and (1, 5).
AddedTiles ChooseAddedTiles(GameMode mode, const Grid& board, Vec2i lastPlace, int count) {
    if (mode == GameMode::Block) return {.blocks = BoardLogicBlockMode::GetBlockTileIndexFromBooster(board, count)};
    if (mode != GameMode::Gem) return {};

    Places places;
    while (std::ssize(places) < count) {
        lastPlace = numberpair::NextPlace(lastPlace, ZqGameBoardLogic::FIXED_BOARD_WIDTH);
        places.push_back(lastPlace);
    }
    return {.gems = BoardLogicGemMode::GetIdxListFromBooster(board, places),
            .gemKinds = BoardLogicGemMode::GetTypeListWhenUseBooster()};
}

/// Every fill has a seed of its own, so that a logged board can be dealt again from the console.
int ChooseSeed(GameMode mode) {
    constexpr int SEED_LIMIT = 1'000'000;

    const int seed = engine::GameRandom().Range(1, SEED_LIMIT);
    EngineLog::LogI("[Fill] Stage {} seed {}", UserProfileData::Ins().GetStage(mode), seed);
    if (!CheatGame::IsCheatLevel) return seed;
    // Changes the stage in the profile, so this must run before anything reads the stage for the
    // deal.
    UserProfileData::Ins().SetStage(mode, CheatGame::StageCheat);
    return CheatGame::RandomSeedCheat;
}

}  // namespace

// The cast drops a partly visible line: an area height of 10 gives 6 lines.
int ZqGameBoardLogic::FULL_LINE_IN_VIEW() {
    constexpr int TUTORIAL_LINES = 3;
    constexpr float AREA_PER_LINE = 1.5f;
    return _isTutorial ? TUTORIAL_LINES : static_cast<int>(numberpair::BoardAreaHeight() / AREA_PER_LINE);
}

void ZqGameBoardLogic::Init(GameMode mode, int fixedWidth, bool isTutorial) {
    _mode = mode;
    _isTutorial = isTutorial;
    FIXED_BOARD_WIDTH = fixedWidth;
}

// Reads the board's own cells by place, because the arguments are copies whose `active` may be out
// of date.
bool ZqGameBoardLogic::IsActive(const ZqBoardItemData& it1, const ZqBoardItemData& it2) const {
    return _board.Get(it1.x, it1.y).active && _board.Get(it2.x, it2.y).active;
}

void ZqGameBoardLogic::Clear() {
    _board.Clear();
}

Cells ZqGameBoardLogic::Fill(bool isFromBooster) {
    const int seed = ChooseSeed(_mode);
    // Read after `ChooseSeed`, which may have set another stage. A level design needs stage 1 and
    // the consent of the game defines.
    const bool useLevelDesign =
        UserProfileData::Ins().GetStage(_mode) == 1 &&
        GameDefinesData::IsUsingLevelManual(numberpair::CurrentPlay(), numberpair::DateInPlay());

    // Seeding comes before any dealing, so that the same seed repeats the draws that follow. An
    // empty board is recognised by its cell count: one that holds nothing but cleared cells must
    // go through `Clear` first to be dealt anew.
    engine::GameRandom().Seed(seed);
    return _board.Length() == 0 ? DealOpeningBoard(useLevelDesign) : AppendRemainingNumbers(isFromBooster);
}

std::vector<int> ZqGameBoardLogic::MatchControlList(int totalRow, int totalCol) const {
    return numberpair::DealNumbers(_mode, totalRow, totalCol);
}

Cells ZqGameBoardLogic::DealOpeningBoard(bool useLevelDesign) {
    const numberpair::Numbers numbers = MatchControlList(INIT_LINE, numberpair::LINE_WIDTH);
    const GamePlay play = numberpair::CurrentPlay();
    // Block and Gem use a level design in Journey alone, whereas the default case accepts one in
    // any play and Classic ignores it.
    const bool useJourneyDesign = useLevelDesign && play == GamePlay::Journey;

    switch (_mode) {
        case GameMode::Classic: return BoardLogicClassicMode::FillNumberIntoEmptyBoard(_board, numbers);
        case GameMode::Block:
            return useJourneyDesign ? BoardLogicBlockMode::FillNumberIntoFromLevelDesign(_board, false)
                                    : BoardLogicBlockMode::FillNumberIntoEmptyBoard(_board, numbers, false);
        case GameMode::Gem: {
            const GemLevelData targets = BoardLogicGemMode::GetGemData();
            return useJourneyDesign ? BoardLogicGemMode::FillNumberIntoFromLeveDesign(_board, targets)
                                    : BoardLogicGemMode::FillNumberIntoEmptyBoard(_board, numbers, targets);
        }
        default:
            EngineLog::LogI("Case Default = {}", numberpair::NameOf(play));
            return useLevelDesign ? BoardLogicClassicMode::FillNumberFromLevelDesign(_board)
                                  : BoardLogicClassicMode::FillNumberIntoEmptyBoard(_board, numbers);
    }
}

Cells ZqGameBoardLogic::AppendRemainingNumbers(bool isFromBooster) {
    // Collected before the first write, or the appended numbers would be counted as remaining too.
    const Cells remaining = _board.ToList(&ZqBoardItemData::IsInPlay);
    if (remaining.empty()) return {};

    Vec2i place = GetLastItem().Position();
    AddedTiles added;
    if (isFromBooster) added = ChooseAddedTiles(_mode, _board, place, static_cast<int>(remaining.size()));

    Cells written;
    const auto write = [&](const ZqBoardItemData& cell) {
        _board.Set(cell.x, cell.y, cell);
        written.push_back(cell);
    };

    // `next` moves on when a number is written, not when a Block is passed, so Blocks push numbers
    // back without losing any.
    for (auto next = remaining.begin(); next != remaining.end();) {
        place = numberpair::NextPlace(place, FIXED_BOARD_WIDTH);
        if (added.blocks) {
            // A due Block is written first, so the test below skips new and standing Blocks alike
            // and no number lands on them.
            if (toolkit::Contains(*added.blocks, place)) {
                write({place.x, place.y, 0, true, NO_COLOR, numberpair::TileType::Block});
            }
            if (_board.Get(place.x, place.y).IsBlock()) continue;
        }
        ZqBoardItemData cell = ZqBoardItemData::Number(place.x, place.y, (next++)->value);
        added.PlaceGem(cell);
        // A gem keeps `NO_COLOR`, and in Classic a number keeps colour 0.
        if (!cell.IsGem() && _mode != GameMode::Classic) cell.colorId = Utils::Random({}, S_NUMBER_COLORS);
        write(cell);
    }

    // Completes the bottom line, because `BoardOfCells` accepts whole lines only when the board is
    // loaded again.
    if (!ZqTutorialController::IsTutorialPlaying && place.y == _board.Height() - 1) {
        while (++place.x < FIXED_BOARD_WIDTH) write({place.x, place.y, numberpair::EMPTY_VALUE, false, NO_COLOR});
    }
    return written;
}

void ZqGameBoardLogic::SetBoardByDynamicArray(const Grid& data) {
    _board = data;
}

Grid ZqGameBoardLogic::CreateTutorialBoard(const std::vector<int>& numbers) {
    // Without this test, an empty list would give the empty lines in view, as `CreateEmptyBoard`
    // does, instead of no lines.
    return numbers.empty() ? Grid() : numberpair::LayOutNumbers(numbers, Shape());
}

Grid ZqGameBoardLogic::CreateEmptyBoard() {
    return numberpair::LayOutNumbers({}, Shape());
}

// Tests the values first and the path second: 3 and 7 give `ADDITIONAL`, 4 and 4 `SAME_VALUE`.
// Whether the cells are active is not tested here; `IsActive` answers that. `removeLines` is
// emptied once the values fit, so after a wrong pair it may still hold older lines.
NumberCombineResult ZqGameBoardLogic::Combine(int x1, int y1, int x2, int y2, std::vector<int>& removeLines,
                                              bool isCheckOnly) {
    // Copies, since clearing the pair changes the board's cells.
    const ZqBoardItemData first = _board.Get(x1, y1), second = _board.Get(x2, y2);
    const NumberCombineResult result = numberpair::CombineValues(first.value, second.value);
    if (result == NumberCombineResult::WRONG_COMBINE) return result;

    removeLines.clear();
    if (!numberpair::IsPathOpen(_board, {x1, y1}, {x2, y2}, FIXED_BOARD_WIDTH)) {
        return NumberCombineResult::WRONG_COMBINE;
    }
    if (!isCheckOnly) ClassicDynamic_OnCombinated(first, second, removeLines);
    return result;
}

// The order matters: the emptied lines are found while their indices still hold, then removed, and
// the spare lines outside the view are trimmed from what is left.
void ZqGameBoardLogic::ClassicDynamic_OnCombinated(const ZqBoardItemData& it1, const ZqBoardItemData& it2,
                                                   std::vector<int>& removeLines) {
    numberpair::ClearPair(_board, it1, it2, removeLines);
    numberpair::RemoveLines(_board, removeLines, Shape());
    numberpair::TrimEmptyLineOutsideView(_board, FULL_LINE_IN_VIEW());
}

// Modes without a goal here are never won; `IsLose` judges them by the cleared board instead.
bool ZqGameBoardLogic::IsWinCurrentMode(GameMode mode) const {
    switch (mode) {
        case GameMode::Gem: return IsWinGemMode();
        case GameMode::Block: return IsWinBlock();
        case GameMode::Score: return IsWinScore();
        default: return false;
    }
}

// Each target kind needs an entry in the collection that reaches its amount: 5 gathered of 5 is
// enough, and kinds without a target do not count. Without a collection there is no win, even if
// there are no targets.
bool ZqGameBoardLogic::IsWinGemMode() const {
    const UserProfileData& profile = UserProfileData::Ins();
    const auto& collected = profile.gemCollected.GemData;
    const auto& targets = profile.gemModeInfo.GemData;
    if (!collected) return false;

    const auto isMet = [&](const auto& target) {
        const auto found = collected->find(target.first);
        return found != collected->end() && found->second >= target.second;
    };
    return !targets || std::ranges::all_of(*targets, isMet);
}

bool ZqGameBoardLogic::IsWinBlock() const {
    return numberpair::Counters().BlockModeCurrentScore >= UserProfileData::Ins().GetTargetBlockScoreJourney();
}

bool ZqGameBoardLogic::IsWinScore() const {
    return numberpair::Counters().CurrentScore() >= numberpair::ScoreTargetInPlay();
}

// The tutorial, a remaining Add or a possible pair each rule out a loss, and the hint search runs
// last because it walks the board. With a goal, even a cleared board is lost while the goal is
// unmet.
bool ZqGameBoardLogic::IsLose() const {
    if (ZqTutorialController::IsTutorialPlaying || numberpair::Counters().NumAdds > 0 || FindHint().found) return false;
    const bool hasGoal = _mode == GameMode::Gem || _mode == GameMode::Block || _mode == GameMode::Score;
    return hasGoal ? !IsWinCurrentMode(_mode) : !IsClearStage();
}

Json ZqGameBoardLogic::ExportBoard() const {
    return ZqBoardItemData::ToJArray(_board.ToList());
}

// The keys must stay those that `SavedGame::Read` looks up, or the loaded game falls back to a new
// deal and the default Adds.
Json ZqGameBoardLogic::GetDataToSave() const {
    return Json::Object{{"board", ExportBoard()}, {"NumAdd", numberpair::Counters().NumAdds}};
}

void ZqGameBoardLogic::LoadGame(const Json& saved) {
    SavedGame game;
    try {
        game = SavedGame::Read(saved, FIXED_BOARD_WIDTH);
    } catch (const engine::Error& error) {
        // `game` is still in its default state here, so the steps below deal a new board and give
        // the default Adds.
        EngineLog::LogW("[Board] The saved game is ignored: {}", error.what());
    }

    _board = std::move(game.board);
    // `Clear` has to come before the deal: with cells still present but no number in play, `Fill`
    // would take the append path and write nothing.
    if (IsClearStage()) {
        Clear();
        GenerateBoard();
    }

    EngineLog::LogI(game.adds ? "[Add] Load add from save" : "[Add] Load DefaultAdds");
    numberpair::Counters().NumAdds = game.adds ? *game.adds : GameConfig::GetNumOfPlus();
}
