#pragma once

#include "playable/tutorial/playable_block_stage_two.h"
#include "playable/tutorial/playable_game.h"

/// The tutorial's second stage, on a board of tiles: five pairs that make ten, each linked in another way. Only the
/// two cells of the step in play accept a pick.
class PlayableGameStageTwo : public PlayableAds::Tutorial::PlayableGame {
public:
    using Cell = engine::Ref<PlayableBlockStageTwo>;

    struct Refs {
        engine::Template templatePlayableBlock;
        /// An `EffectScoreComponent`.
        engine::Template templateScore;
        /// The particles of each cell of a pair.
        engine::Template combinePairPar;
        engine::Ref<ui::Label> txtNumberOne, txtNumberTwo;
    };

    static inline engine::Ref<PlayableGameStageTwo> Ins;

    PlayableGameStageTwo(Stage stage, Refs refs);

    playable::CellTable<PlayableBlockStageTwo> ListPlayableBlock;

    /// Lays out the cells that `StartTutorial` expects: column by column, each from the bottom up.
    void GenerateBorder();
    void Clear() { _stage.rootView->DestroyChildren(); }

    /// A second showing goes on where the first left off.
    void StartTutorial() override;
    void ChooseNumber(const Cell& cell);
    void RemoveBlock(Vec2i place) { ListPlayableBlock[place] = {}; }
    static Vec2 ConvertGridPosToLocalPos(Vec2i place);

    /// Skips without asking.
    void onClickSkipStage() { Skip(); }
    void onClick();

    void Awake() override;

private:
    bool CanSkip() const override { return _isGameEnable; }
    void Skip() override;
    void AdoptCells();
    std::array<Cell, 2> CellsOfStep() const;
    void RunStepTutorial();
    void Select(const Cell& cell);
    void ResolvePair(const Cell& first, const Cell& second);
    void DrawEffect(const Cell& first, const Cell& second);
    void DrawHintConnector(const Cell& first, const Cell& second);
    void PlayAnimScore(const Cell& first, const Cell& second);
    void showNumber(const Cell& cell, const engine::Ref<ui::Label>& label);
    void resetTextDescription();
    void EndStageTwo();

    Refs _refs;
    bool _hasStarted = false;
    Cell _curBlockSelected;
    tween::Handle _handDelay;
};
