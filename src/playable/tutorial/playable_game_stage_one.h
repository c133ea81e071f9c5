#pragma once

#include "playable/tutorial/playable_block_stage_one.h"
#include "playable/tutorial/playable_game.h"

/// The tutorial's first stage, with pen and paper: three pairs on a 5 × 5 page are circled, written out as a sum
/// and crossed out. Only the cells of the step in play accept a pick.
class PlayableGameStageOne : public PlayableAds::Tutorial::PlayableGame {
public:
    using Cell = engine::Ref<PlayableBlockStageOne>;

    static constexpr int STEP_COUNT = 3;

    struct Refs {
        engine::Template templatePlayableBlockStageOne;
        /// The sum, from left to right.
        engine::Ref<ui::Label> txtNumberOne, txtPlus, txtNumberTwo;
        engine::Ref<engine::Node> equalObject;
        engine::Ref<ui::Label> txtNumberTotal;
        std::array<engine::Ref<DrawLineComponent>, STEP_COUNT> lineCompStageOne;
    };

    static inline engine::Ref<PlayableGameStageOne> Ins;

    PlayableGameStageOne(Stage stage, Refs refs);

    playable::CellTable<PlayableBlockStageOne> ListPlayableBlockStageOne;

    void StartTutorial() override;
    void ChooseNumberStageOne(const Cell& cell);
    void EnableAllBlocks();
    void RemoveBlock(Vec2i place) { ListPlayableBlockStageOne[place] = {}; }
    static Vec2 ConvertGridPosToLocalPos(Vec2i place);

    void Awake() override;
    void OnDisable() override;

private:
    void Skip() override;
    void AddCell(Vec2i place);
    std::array<Cell, 2> CellsOfStep(int step) const;
    void RunStepTutorial();
    void showNumber(const Cell& second);
    void ShowAsEquality();
    void CrossOut(int step);
    void EndStageOne();

    Refs _refs;
    /// The circled first cell of the pair in play.
    Cell _curBlockSelected;
    tween::Handle _seqShowNumber, _tweenDelayShowNumber;
};
