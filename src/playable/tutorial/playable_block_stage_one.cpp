/*
 * Shows one number's states by passing them on to its label and its pen ring: plain, emphasised or
 * circled. Removal goes through the stage's `Ins`, so the stage must be awake by then.
 */
#include "playable/tutorial/playable_block_stage_one.h"

#include "playable/rules.h"
#include "playable/tutorial/playable_game_stage_one.h"

void PlayableBlockStageOne::SetNumber(int number) {
    Number = number;
    _refs.txtNumber->SetText(std::to_string(number));
    Highlight(false);
}

void PlayableBlockStageOne::SetSelected(bool selected, float speed) {
    if (!selected) return _refs.drawCircle->ClearDraw();
    Highlight(false);
    _refs.drawCircle->StartDraw(speed);
}

void PlayableBlockStageOne::ResetBlock() {
    Highlight(false);
    SetSelected(false);
    SetEnable(false);
}

bool PlayableBlockStageOne::IsCanMerge(const PlayableBlockStageOne& other) const {
    return Number == other.Number && playable::AreTouching(GridPos, other.GridPos);
}

void PlayableBlockStageOne::DestroyBlock() {
    // GridPos names the slot, so the table is cleared while the cell still exists.
    PlayableGameStageOne::Ins->RemoveBlock(GridPos);
    DestroyObject();
}
