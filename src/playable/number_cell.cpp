/*
 * Slides fallen cells to their new rows and pulses the hint glow.
 */
#include "playable/number_cell.h"

#include "engine/base/clock.h"

namespace playable {

void NumberCell::MoveDown(int rows) {
    constexpr float FALL_SECONDS = 0.25f;

    // A second fall takes over from wherever the first has got to; two running routines would both
    // set the position.
    _localMove.Stop();
    GridPos.y -= rows;
    _localMove = StartRoutine(LocalMove(FALL_SECONDS, Vec2(GridPos) * _spacing));
}

engine::Routine NumberCell::LocalMove(float time, Vec2 target) {
    const Vec2 start = LocalPosition();
    for (float elapsed = 0; elapsed < time; elapsed += engine::time::Delta()) {
        SetLocalPosition(engine::Lerp(start, target, elapsed / time));
        co_await engine::NextFrame();
    }
    // The loop stops short of the full time, so this lands the cell exactly.
    SetLocalPosition(target);
}

void HintGlow::Show(bool shown, Ease easeCurve) {
    constexpr float FAINTEST = 0.5f, SWELL_SECONDS = 2;

    _pulse.Kill();
    SetActive(shown);
    if (!shown) return;
    SetAlpha(FAINTEST);
    _pulse = tween::Fade(this, 1, SWELL_SECONDS).Ease(easeCurve).Loops(tween::FOREVER, tween::Loop::Yoyo);
}

}  // namespace playable
