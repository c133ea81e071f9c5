#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace playable {

/// When a score pop begins to rise, and for how long it does.
constexpr float SCORE_RISE_AT = 0.5f, SCORE_RISE_SECONDS = 0.5f;

/// Shows "+score": it grows to `scale`, holds, rises a unit as it fades by `fadeOut`, and is destroyed.
tween::Sequence PopScore(const engine::Ref<ui::Label>& label, int score, float scale, Ease fadeOut);

}  // namespace playable
