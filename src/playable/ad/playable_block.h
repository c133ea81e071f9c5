#pragma once

#include "numberpair/board/view/sprite_ref.h"
#include "playable/number_cell.h"

namespace Playable::Constants {

constexpr int MAX_ROW = 9, MAX_COL = 9;
constexpr float DISTANCE_BLOCK = 1.3f;

}  // namespace Playable::Constants

/// One wooden tile of the playable ad.
class PlayableBlock : public playable::NumberCell {
public:
    struct Refs {
        SpriteRef numberRef;
        engine::Ref<render::SpriteRenderer> spriteNumber, spriteBlock;
        engine::Ref<playable::HintGlow> highlightSpr;
        Ease easeCurve = Ease::Linear;
    };

    explicit PlayableBlock(Refs refs) : NumberCell(Playable::Constants::DISTANCE_BLOCK), _refs(std::move(refs)) {}

    /// Also picks the wood's grain.
    void SetNumber(int number);
    void SetSelected(bool selected);
    /// A disabled tile's number is grey.
    void SetEnable(bool enable);
    void Highlight(bool highlight) { _refs.highlightSpr->Show(highlight, _refs.easeCurve); }
    /// The ad's own rule: equal numbers that touch.
    bool IsCanMerge(const PlayableBlock& other) const;
    void MoveDown(int rows);
    void DestroyBlock();

private:
    void ShowWood(bool selected);

    Refs _refs;
    int _numTextureRand = 0;
    Color _defaultNumberColor;
};
