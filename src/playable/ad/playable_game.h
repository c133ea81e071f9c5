#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "numberpair/board/view/pointing_hand.h"
#include "playable/ad/playable_block.h"
#include "playable/rules.h"

namespace Playable {

/// The playable ad: five pairs on a fixed 9 × 9 board whose columns fall, and then an end card and the store's
/// page. A hand shows the first pair, and a glow each later one.
class PlayableGame : public engine::Component {
public:
    using Cell = engine::Ref<PlayableBlock>;

    struct Refs {
        engine::Ref<engine::Node> rootView;
        engine::Template templatePlayableBlock;
        /// A label in the world.
        engine::Template templateScore;
        engine::Ref<ui::Label> txtTotalScore;
        engine::Ref<numberpair::PointingHand> tutorialHand;
        engine::Ref<ui::Button> btnOpenStore;
        /// After the last pair, the second shows in place of the first.
        engine::Ref<engine::Node> rule, endCard;
    };

    static inline engine::Ref<PlayableGame> Ins;

    explicit PlayableGame(Refs refs) : _refs(std::move(refs)) {}

    playable::CellTable<PlayableBlock> ListPlayableBlock{Constants::MAX_COL, Constants::MAX_ROW};

    void ChooseNumber(const Cell& cell);
    /// Tells the player when the settings name no store.
    void OpenStore();
    void RemoveBlock(Vec2i place) { ListPlayableBlock[place] = {}; }
    bool IsValidGrid(Vec2i place) const { return ListPlayableBlock.Contains(place); }
    static Vec2 ConvertGridPosToLocalPos(Vec2i place) { return Vec2(place) * Constants::DISTANCE_BLOCK; }

    void Awake() override;
    void Start() override;

private:
    void AddCell(Vec2i place);
    void Select(const Cell& cell);
    void ClearPair(const Cell& first, const Cell& second);
    void EndPlay();
    void PlayAnimScore(Vec2 localPos, int score);
    void AddScore(int score);
    void UpdateGrid();
    void CheckHint();
    void HideHint();
    void EnableAllBlocks();
    playable::Numbers BoardNumbers() const;

    Refs _refs;
    int _curScore = 0;
    /// Pairs cleared.
    int _curNumEat = 0;
    bool _isInTutorial = false, _isGameEnable = true;
    Cell _curBlockSelected, _blockHighlight1, _blockHighlight2;
};

}  // namespace Playable
