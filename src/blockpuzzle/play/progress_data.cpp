/*
 * Keeps at most one unfinished game per mode and stores both together, as CBOR, in one file. A
 * save starts with a snapshot of the controller's board, tray and counts, puts it in the slot for
 * the current mode, and then writes the whole shared store. That store is filled from the file on
 * first access and lives in memory from then on. Loading checks both games against the rules of
 * board and tray, so play never resumes from a state it could not handle.
 */
#include "blockpuzzle/play/progress_data.h"

#include <algorithm>

#include "blockpuzzle/play/game_controller.h"
#include "blockpuzzle/play/game_data.h"
#include "blockpuzzle/rules/block.h"
#include "blockpuzzle/rules/block_list.h"
#include "blockpuzzle/rules/board.h"
#include "blockpuzzle/rules/tile.h"
#include "platform/files.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

using namespace blockpuzzle;

namespace {

std::filesystem::path ProgressFile() {
    return platform::DataFolder() / "progress.gd";
}

// Writes both games, whichever one changed. Asking for the shared store loads it from the file if
// that has not happened yet, so the other mode's game is in memory before the file is replaced.
platform::Replaced WriteStore() {
    return platform::WriteFile(ProgressFile(), engine::ToJson(ProgressData::GetSharedProgressData()).ToCbor());
}

// Every mode but journey lands in the classic slot, even None, so a caller that must not touch the
// classic game has to test for None first.
std::optional<GameProgressRavo>& CurrentSlot() {
    ProgressData& store = ProgressData::GetSharedProgressData();
    return GameController::IsJourneyMode() ? store.ProgressJourney : store.progressClassic;
}

bool IsSoundCell(const std::optional<TileData>& cell) {
    return !cell || (cell->tileType >= TileType::Normal && cell->tileType <= TileType::Rock &&
                     cell->shapeColorName >= 0 && (cell->VaseStatus == CRACKED || cell->VaseStatus == INTACT));
}

bool IsSoundPiece(const BlockData& piece) {
    const auto isKnown = [](int value) { return value >= NO_CELL && value <= GEM_CELL; };
    return piece.matrix.Width() <= BOARD_SIZE && piece.matrix.Height() <= BOARD_SIZE &&
           std::ranges::all_of(piece.matrix, isKnown) && piece.blockColor >= 0 && piece.GemType >= NO_GEM;
}

// An empty list passes with any number of pieces, as games without rotation store no slots.
// Otherwise the search looks for a neighbour pair whose left value is not smaller, so finding none
// proves the slots strictly ascending: {0, 2} passes for two pieces, {1, 1} fails as a duplicate.
// With the order proven, checking the first and last slot bounds them all.
bool AreSoundSlots(const std::vector<int>& slots, size_t pieceCount) {
    if (slots.empty()) return true;
    const bool isAscending = std::ranges::adjacent_find(slots, std::greater_equal()) == slots.end();
    return slots.size() == pieceCount && isAscending && slots.front() >= 0 && slots.back() < TRAY_SLOTS;
}

/// Far above anything that play reaches, and far enough from the end of `int` to go on counting.
bool IsSoundCount(int count) {
    constexpr int LARGEST = 1'000'000'000;
    return count >= 0 && count <= LARGEST;
}

// An absent game counts as sound, so a store with only one mode in progress still loads.
bool IsSound(const std::optional<GameProgressRavo>& game) {
    if (!game) return true;
    const std::array counts = {
        game->remainRevive,         game->countGenBlock,    game->countRotate,   game->countUseRevive,
        game->countPutBlockOnBoard, game->countStreakCombo, game->countMaxCombo, game->timerFinal};
    return game->matrix.Size() == Vec2i(BOARD_SIZE) && std::ranges::all_of(game->matrix, IsSoundCell) &&
           game->blockList.size() <= TRAY_SLOTS && std::ranges::all_of(game->blockList, IsSoundPiece) &&
           AreSoundSlots(game->blockListIndex, game->blockList.size()) && game->pointsScored >= 0 &&
           std::ranges::all_of(counts, IsSoundCount);
}

}  // namespace

std::optional<GameProgressRavo> GameProgressRavo::GetGameProgress(const GameController& controller) {
    const Board& board = *controller.boardMono;
    const bool isClear = board.CheckIsAllCleared();
    EngineLog::LogI("SaveMatrixGame isClear {}", toolkit::BoolText(isClear));
    // A cleared board alone does not end the matter: with 50 points it is still stored, with 0
    // there is no game to keep.
    if (isClear && controller.pointsScored <= 0) return std::nullopt;

    // A negative timer would fail IsSoundCount at the next load and cost the player both games, so
    // -5 is stored as 0.
    GameProgressRavo game{
        .matrix = board.GetContent(),
        .pointsScored = controller.pointsScored,
        .remainRevive = controller.remainRevive,
        .countGenBlock = controller.countGenBlock,
        .countRotate = controller.countRotate,
        .countUseRevive = controller.countUseRevive,
        .countPutBlockOnBoard = controller.countPutBlockOnBoard,
        .countMaxCombo = controller.countMaxCombo,
        .countStreakCombo = controller.countStreakCombo,
        .timerFinal = std::max(controller.timerFinal, 0),  // the wall clock can be set back
    };
    game.SaveBlockList(*controller.BlockList);
    return game;
}

// Works on a copy of the stored game, so board, score and counts stay as last saved, and the store
// itself changes only when the result is passed to SaveGameProgressRavo.
std::optional<GameProgressRavo> GameProgressRavo::GetGameProgressBlockListOnly(const GameController& controller) {
    std::optional<GameProgressRavo> game = ProgressData::GetGameProgressRavo();
    if (!game) return GetGameProgress(controller);
    game->SaveBlockList(*controller.BlockList);
    return game;
}

// Replaces both lists, since the game may already hold an earlier tray. Slots are added for all
// pieces or for none, and the tray must hand its pieces over in ascending slot order, or
// AreSoundSlots refuses the game at the next load.
void GameProgressRavo::SaveBlockList(const BlockList& tray) {
    blockList.clear();
    blockListIndex.clear();
    for (const engine::Ref<Block>& piece : tray.Pieces()) {
        blockList.emplace_back(piece->renderMatrix, piece->shapeIndex, piece->GemType);
        if (GameData::GetSharedGamedata().isCanRotate) blockListIndex.push_back(piece->slot);
    }
}

void GameProgressRavo::Fields(engine::Archive& field) {
    field("matrix", matrix);
    field("blockList", blockList);
    field("blockListIndex", blockListIndex);
    field("pointsScored", pointsScored);
    field("remainRevive", remainRevive);
    field("currentLevel", currentLevel);
    field("countGenBlock", countGenBlock);
    field("countRotate", countRotate);
    field("countUseRevive", countUseRevive);
    field("countPutBlockOnBoard", countPutBlockOnBoard);
    field("countMaxCombo", countMaxCombo);
    field("countStreakCombo", countStreakCombo);
    field("timerFinal", timerFinal);
}

ProgressData& ProgressData::GetSharedProgressData() {
    // Initialised once, by the first caller. LoadGame2 must therefore not call back into this
    // function, as re-entering a static's initialisation is undefined.
    static ProgressData sharedProgressData = SaveLoadProgress::LoadGame2();
    return sharedProgressData;
}

const std::optional<GameProgressRavo>& ProgressData::GetGameProgressRavo() {
    return CurrentSlot();
}

// Passing none empties the slot. In mode None no slot changes, yet the store is still written. The
// slot is set before the write, so when saving throws, memory already holds the new game while the
// write has failed.
void ProgressData::SaveGameProgressRavo(std::optional<GameProgressRavo> game) {
    if (GameController::gameMode != GameController::GameMode::None) CurrentSlot() = std::move(game);
    SaveLoadProgress::SaveGame();
}

void ProgressData::ClearJourneyProgress() {
    GetSharedProgressData().ProgressJourney.reset();
    WriteStore();  // the move to the next journey must go on, whatever the disk says
}

void ProgressData::Fields(engine::Archive& field) {
    field("progressClassic", progressClassic);
    field("ProgressJourney", ProgressJourney);
}

// Every refusal ends in an empty store, so callers need no error path. The two games stand or fall
// together: a damaged journey game also drops a sound classic one.
ProgressData SaveLoadProgress::LoadGame2() {
    const std::optional<std::string> bytes = platform::ReadFile(
        ProgressFile(), {.maxBytes = platform::most_bytes::PROGRESS, .larger = platform::Reading::Larger::SetAside});
    if (!bytes) return {};
    try {
        auto store = engine::FromJson<ProgressData>(engine::Json::FromCbor(*bytes));
        if (IsSound(store.progressClassic) && IsSound(store.ProgressJourney)) return store;
        EngineLog::LogW("The saved block game cannot be played, and is passed over");
    } catch (const engine::JsonError& error) {
        EngineLog::LogW("The saved block game cannot be read, and is passed over: {}", error.what());
    }
    return {};
}

void SaveLoadProgress::SaveGame() {
    // Only where the earlier game stands: one in place until a loss of power is saved, and its sync has said so.
    if (!WriteStore()) throw engine::Error("cannot write " + ProgressFile().string());
}
