#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "numberpair/board/game_mode.h"
#include "numberpair/board/model/pair_rules.h"

class ZqBoardItemObject;

/// The number board of one game: its cells, and the rules applied to them with the player's stage, goals and Adds.
class ZqGameBoardLogic {
public:
    static constexpr int INIT_LINE = numberpair::OPENING_LINES;

    /// How many colours a new number can be given. The view sets it.
    static inline int S_NUMBER_COLORS = 1;
    /// Nine, or five in the tutorial. `Init` sets it.
    static inline int FIXED_BOARD_WIDTH = numberpair::LINE_WIDTH;

    /// The whole lines that the board area shows.
    static int FULL_LINE_IN_VIEW();
    static int FULL_LINE_IN_VIEW_WITH_BACKUP() { return FULL_LINE_IN_VIEW(); }
    static int GetInitLine(GameMode) { return INIT_LINE; }

    /// The selected tiles, which add and remove themselves.
    std::vector<engine::Ref<ZqBoardItemObject>> tilesOnHighlight;

    void Init(GameMode mode, int fixedWidth, bool isTutorial);
    const numberpair::Grid& Board() const { return _board; }
    ZqBoardItemData GetLastItem() const { return numberpair::GetLastItem(_board); }
    /// Whether the board's cells at both places are still active.
    bool IsActive(const ZqBoardItemData& it1, const ZqBoardItemData& it2) const;

    // Filling

    void Clear();
    /// Deals an opening board onto an empty one; otherwise appends the remaining numbers, with new Block or Gem tiles
    /// when `isFromBooster`. Returns the cells it wrote.
    numberpair::Cells Fill(bool isFromBooster);
    void GenerateBoard() { Fill(false); }
    /// Opening numbers with the pair count of the mode's stage.
    std::vector<int> MatchControlList(int totalRow, int totalCol) const;

    void SetBoardByDynamicArray(const numberpair::Grid& data);
    /// A negative entry is a number already cleared. No numbers give a board with no lines.
    static numberpair::Grid CreateTutorialBoard(const std::vector<int>& numbers);
    static numberpair::Grid CreateEmptyBoard();

    // Playing

    /// Tests two picks and, unless `isCheckOnly`, clears them. `removeLines` gets the lines that they emptied.
    NumberCombineResult Combine(int x1, int y1, int x2, int y2, std::vector<int>& removeLines, bool isCheckOnly);
    numberpair::Hint FindHint() const { return numberpair::FindHint(_board); }

    bool IsClearStage() const { return numberpair::IsClearStage(_board); }
    /// Classic has no goal.
    bool IsWinCurrentMode(GameMode mode) const;
    bool IsWinGemMode() const;
    bool IsWinBlock() const;
    bool IsWinScore() const;
    /// No pair and no Add is left, and the goal is not met.
    bool IsLose() const;

    // Saving

    engine::Json ExportBoard() const;
    /// The cells and the Adds left.
    engine::Json GetDataToSave() const;
    /// Replaces the board and the Adds. Whatever the save lacks is dealt afresh, and an invalid save is no save.
    void LoadGame(const engine::Json& saved);

private:
    static numberpair::BoardShape Shape() { return {FIXED_BOARD_WIDTH, FULL_LINE_IN_VIEW()}; }

    void ClassicDynamic_OnCombinated(const ZqBoardItemData& it1, const ZqBoardItemData& it2,
                                     std::vector<int>& removeLines);
    numberpair::Cells DealOpeningBoard(bool useLevelDesign);
    numberpair::Cells AppendRemainingNumbers(bool isFromBooster);

    static inline bool _isTutorial = false;

    GameMode _mode = GameMode::Classic;
    numberpair::Grid _board;
};
