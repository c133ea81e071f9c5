#pragma once

#include "engine/ui/label.h"
#include "playable/number_cell.h"
#include "playable/tutorial/constants.h"
#include "playable/tutorial/pen_strokes.h"

/// One number on stage one's page.
class PlayableBlockStageOne : public playable::NumberCell {
public:
    struct Refs {
        engine::Ref<ui::Label> txtNumber;
        engine::Ref<DrawCircle> drawCircle;
        ui::TextStyle plain, emphasised;
    };

    explicit PlayableBlockStageOne(Refs refs)
        : NumberCell(PlayableAds::Tutorial::Constants::DISTANCE_BLOCK_1), _refs(std::move(refs)) {}

    void SetNumber(int number);
    void Highlight(bool highlight) { _refs.txtNumber->SetStyle(highlight ? _refs.emphasised : _refs.plain); }
    /// Circles the number over `speed` seconds, or rubs the circle out.
    void SetSelected(bool selected, float speed = 0);
    /// Plain, not circled, and not to be picked.
    void ResetBlock();
    /// Equal numbers that touch.
    bool IsCanMerge(const PlayableBlockStageOne& other) const;
    void DestroyBlock();

private:
    Refs _refs;
};
