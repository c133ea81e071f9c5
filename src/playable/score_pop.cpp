/*
 * Builds the timeline of a score pop: growth until 0.2 s, a hold until 0.5 s, then the rise and
 * fade until 1 s.
 */
#include "playable/score_pop.h"

#include <fmt/format.h>

namespace playable {

tween::Sequence PopScore(const engine::Ref<ui::Label>& label, int score, float scale, Ease fadeOut) {
    constexpr float GROW_SECONDS = 0.2f;

    label->SetText(fmt::format("+{}", score));
    // The rise's goal is read from the label's position here, so place the label first.
    return tween::Sequence(label)
        .Append(tween::Scale(label, scale, GROW_SECONDS).Ease(Ease::InQuad))
        .Join(tween::Fade(label, 1, GROW_SECONDS).Ease(Ease::InQuad))
        .Insert(SCORE_RISE_AT, tween::MoveY(label, label->Position().y + 1, SCORE_RISE_SECONDS).Ease(Ease::InQuad))
        .Insert(SCORE_RISE_AT, tween::Fade(label, 0, SCORE_RISE_SECONDS).Ease(fadeOut))
        .OnComplete([label] { label->DestroyObject(); });
}

}  // namespace playable
