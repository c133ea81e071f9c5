#pragma once

#include <optional>
#include <vector>

#include "blockpuzzle/rules/block_records.h"

class BlockList;
class GameController;

/// One block game in progress. The combo is not part of it.
struct GameProgressRavo {
    blockpuzzle::BoardContent matrix;
    std::vector<BlockData> blockList;
    /// The slot of each piece while rotation is on; otherwise empty, and the pieces close up.
    std::vector<int> blockListIndex;
    int pointsScored = 0;
    int remainRevive = 0;
    int currentLevel = 0;
    int countGenBlock = 0;
    int countRotate = 0;
    int countUseRevive = 0;
    int countPutBlockOnBoard = 0;
    int countMaxCombo = 0;
    int countStreakCombo = 0;
    int timerFinal = 0;

    /// None while there is nothing to lose: no cell on the board and no point scored.
    static std::optional<GameProgressRavo> GetGameProgress(const GameController& controller);
    /// The stored game with the live tray in place of its own, or a full snapshot when none is stored.
    static std::optional<GameProgressRavo> GetGameProgressBlockListOnly(const GameController& controller);
    void SaveBlockList(const BlockList& tray);

    void Fields(engine::Archive& field);
    bool operator==(const GameProgressRavo&) const = default;
};

/// The games in progress, one for each mode, as "progress.gd" holds them. Saving throws when the file cannot be
/// written.
struct ProgressData {
    std::optional<GameProgressRavo> progressClassic;
    std::optional<GameProgressRavo> ProgressJourney;

    /// Read from the file on first use.
    static ProgressData& GetSharedProgressData();

    /// These two go by the controller's mode.
    static const std::optional<GameProgressRavo>& GetGameProgressRavo();
    static void SaveGameProgressRavo(std::optional<GameProgressRavo> game);
    static void ClearJourneyProgress();

    void Fields(engine::Archive& field);
    bool operator==(const ProgressData&) const = default;
};

namespace SaveLoadProgress {

/// An empty store when the file is missing, damaged, or holds a game that cannot be played.
ProgressData LoadGame2();
void SaveGame();

}  // namespace SaveLoadProgress
