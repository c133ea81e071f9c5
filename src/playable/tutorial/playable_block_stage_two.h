#pragma once

#include "engine/ui/label.h"
#include "numberpair/board/view/hint_connector.h"
#include "playable/number_cell.h"
#include "playable/tutorial/constants.h"

/// One tile of stage two's board.
class PlayableBlockStageTwo : public playable::NumberCell {
public:
    struct Refs {
        engine::Ref<engine::Node> bg;
        engine::Ref<render::SpriteRenderer> spriteBlock;
        engine::Ref<playable::HintGlow> highlightSpr;
        render::Sprite spSelectedBlock;
        engine::Ref<ui::Label> txtNumber;
        /// A sprite that runs from its origin to the next cell on the right.
        engine::Template hintConnector;
        Ease easeCurve = Ease::InOutSine;
    };

    explicit PlayableBlockStageTwo(Refs refs)
        : NumberCell(PlayableAds::Tutorial::Constants::DISTANCE_BLOCK), _refs(std::move(refs)) {}

    /// Whatever the block shows now is its normal look from then on.
    void SetNumber(int number);
    void Highlight(bool highlight) { _refs.highlightSpr->Show(highlight, _refs.easeCurve); }
    void SetSelected(bool isSelected);
    void ResetBlock();
    /// Leaves the bare block.
    void HideUI();
    /// Only the sum counts: the script sees to it that the two are in sight of each other.
    bool IsCanMerge(const PlayableBlockStageTwo& block) const;
    /// Fades the bars in, in place of any earlier ones, and then removes them.
    void ShowConnector(const std::vector<numberpair::ConnectorBar>& bars);
    void DestroyBlock();

private:
    Refs _refs;
    render::Sprite _spNormalBlock;
    std::vector<engine::Ref<render::SpriteRenderer>> _connectorBars;
};
