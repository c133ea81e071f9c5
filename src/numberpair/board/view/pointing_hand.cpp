/*
 * Plays a looping tap on one or two points. Each play starts with `Appear`, adds its taps and ends
 * with `Repeat`, which keeps the handle that the next play or `HideTutorialHand` kills.
 */
#include "numberpair/board/view/pointing_hand.h"

namespace numberpair {

void PointingHand::PlayTutorialOneHand(Vec2 point) {
    const tween::Sequence pass = Appear(point);
    AppendTap(pass);
    Repeat(pass);
}

void PointingHand::PlayTutorialHand(Vec2 first, Vec2 second) {
    constexpr float HOP_SECONDS = 0.1f;

    const tween::Sequence pass = Appear(first);
    AppendTap(pass);
    // The tap before this ended by fading the picture out, so the hop is not seen.
    pass.Append(tween::Move(this, second, HOP_SECONDS).Ease(Ease::InQuad));
    AppendTap(pass);
    Repeat(pass);
}

void PointingHand::HideTutorialHand() {
    _handTween.Kill();
    SetActive(false);
}

tween::Sequence PointingHand::Appear(Vec2 point) {
    _handTween.Kill();
    // A killed loop can stop halfway through, so position, scale and alpha are all set anew.
    SetPosition(point);
    SetScale(1);
    _picture->SetAlpha(0);
    SetActive(true);
    return tween::Sequence(this);
}

void PointingHand::AppendTap(const tween::Sequence& pass) {
    constexpr float FADE_IN_SECONDS = 0.25f, FADE_OUT_SECONDS = 0.5f, SWELL_SECONDS = 0.15f, SWOLLEN = 1.2f;

    // The fade-out is joined to the shrink, so both start together.
    pass.Append(tween::Fade(_picture, 1, FADE_IN_SECONDS).Ease(Ease::InQuad))
        .Append(tween::Scale(this, SWOLLEN, SWELL_SECONDS))
        .Append(tween::Scale(this, 1, SWELL_SECONDS))
        .Join(tween::Fade(_picture, 0, FADE_OUT_SECONDS).Ease(Ease::InQuad));
}

void PointingHand::Repeat(const tween::Sequence& pass) {
    constexpr float REST_SECONDS = 0.15f;

    _handTween = pass.AppendInterval(REST_SECONDS).Loops(tween::FOREVER);
}

}  // namespace numberpair
