#pragma once

#include <vector>

#include "blockpuzzle/rules/tile_type.h"
#include "engine/scene/component.h"

class CanvasGameOverJourney;
class Tile;

/// What a journey level adds to the block board: it cracks and collects cleared items, and ends the level.
class JourneyLogicController : public engine::Component {
public:
    /// None outside a journey level.
    static engine::Ref<JourneyLogicController> instance() { return _instance; }

    /// Every target is met, and the pass popup is yet to come. Meanwhile the tray deals nothing.
    bool isPassCurrentLevel = false;
    /// A win is recorded and its effects are running.
    bool isShowingEffectWinJourney = false;

    /// Handles an occupied cell of a cleared line or ring. True: an ordinary cell, for the board to destroy.
    /// False: it stays cracked, or is collected and leaves by itself.
    bool HandleTargetJourneyUI(const engine::Ref<Tile>& tileMono, int i, int j);
    static void SaveDataCollectGem(TileType type, int key, int amount);
    static void UpdateCollectedProgress(const engine::Ref<Tile>& tileMono);
    /// True once a level: for the item that meets the last target.
    bool IsPassLevel();

    void PassLevel();
    engine::Routine PassLevelScreen();
    void GameOver();
    /// Whether at least half of the level's items are collected.
    static bool CanRevive();
    void CheatPassLevel();

    void Awake() override;

private:
    void Collect(const engine::Ref<Tile>& tile, int i, int j);
    void RecordWin();
    void FlyCollectedItems();
    void OnItemLanded(TileType type, int kind, int index, bool isLast);
    void Celebrate();
    void ShowGreatJob();
    engine::Ref<CanvasGameOverJourney> LosePopup();

    static inline engine::Ref<JourneyLogicController> _instance;

    bool _iShowGreatJob = false;  // the move's last flight starts the celebration
    std::vector<engine::Ref<Tile>> _tileListGemDestroy;
    engine::Ref<CanvasGameOverJourney> _losePopup;
};
