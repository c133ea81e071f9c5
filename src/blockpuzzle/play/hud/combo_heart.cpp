/*
 * Drives the heart shown beside the score through three events. One starts a looping pulse at a
 * given beat, one throws a burst of heart pieces and stars while the score jumps, and one ends
 * both and brings back the black heart. The burst has no stored layout: it takes the pieces'
 * current places and the score's current scale as the resting ones, so an earlier burst has to be
 * completed before another is built.
 */
#include "blockpuzzle/play/hud/combo_heart.h"

#include "blockpuzzle/play/game_controller.h"
#include "toolkit/events/event_dispatch.h"

namespace {

constexpr float FADE_OUT_SECONDS = 1;

/// From nothing to full in `fadeInSeconds`, unless the fade out takes over first.
tween::Handle Flare(const engine::Ref<ui::Image>& image, float fadeInSeconds, float fadeOutAfter) {
    const float seconds = fadeOutAfter + FADE_OUT_SECONDS;
    // The value runs linearly from 0 to `seconds` over that same time, so `time` is the elapsed
    // seconds. With a fade in of 0.5 and a fade out after 0.2, alpha is 0.64 at 0.2 seconds, 0.7
    // at 0.5, where the rise is done but the fade has begun, and 0 at 1.2.
    return tween::Value(image, 0.0f, seconds, seconds,
                        [=](float time) {
                            const float rise = tween::Evaluate(Ease::OutQuad, engine::Clamp01(time / fadeInSeconds));
                            image->SetAlpha(rise * (1 - engine::InverseLerp(fadeOutAfter, seconds, time)));
                        })
        .Ease(Ease::Linear);
}

}  // namespace

void ComboHeart::Start() {
    EventDispatch::AddEvent(this, &ComboHeart::OnActivated, EventDispatch::ActiveEffectHeart);
    EventDispatch::AddEvent(this, &ComboHeart::ShowEffectExplosiveHeart, EventDispatch::ActiveEffectHeartExplosive);
    EventDispatch::AddEvent(this, &ComboHeart::StopAnimationHeart, EventDispatch::StopEffectHeart);
}

void ComboHeart::OnActivated(const toolkit::Payload& payload) {
    constexpr float CALM_BEAT_SECONDS = 0.3f, TRIAL_SECONDS = 5;

    if (GameController::IsJourneyMode()) return;
    const float* beat = payload.TryAs<float>();
    ShowEffectHeart(beat ? *beat : CALM_BEAT_SECONDS);

    // The payload holds either a float, the beat, or a bool, which gets the calm beat. A bool of
    // false ends the pulse after five seconds.
    const bool* lasts = payload.TryAs<bool>();
    if (lasts && !*lasts) tween::DelayedCall(this, TRIAL_SECONDS, [this] { StopAnimationHeart(); });
}

void ComboHeart::InitComponent() {
    for (const auto* group : {&_refs.heartCover, &_refs.heartCover_2, &_refs.arrStar}) {
        for (const auto& piece : *group) piece->SetActive(false);
    }
    _refs.heartObject->SetActive(false);
}

void ComboHeart::ShowEffectHeart(float duration) {
    constexpr float SMALL = 0.92f, LARGE = 1.08f, FAINT = 0.5f;

    // The same beat again leaves the running pulse alone, so it does not jump back to its start.
    if (currentSqHeart.IsActive() && duration == curDuration) return;
    currentSqHeart.Kill();
    curDuration = duration;

    const auto& heart = _refs.heartObject;
    _refs.heartBlack->SetActive(false);
    heart->SetScale(SMALL);
    heart->SetColor(Color::White().WithAlpha(FAINT));
    heart->SetActive(true);
    // One round takes two beats, 0.6 seconds at a beat of 0.3. It ends on the scale and alpha set
    // above, so the loop has no visible seam.
    currentSqHeart = tween::Sequence(this)
                         .Append(tween::Fade(heart, 1, duration))
                         .Join(tween::Scale(heart, LARGE, duration))
                         .Append(tween::Fade(heart, FAINT, duration))
                         .Join(tween::Scale(heart, SMALL, duration))
                         .Loops(tween::FOREVER);
}

void ComboHeart::StopAnimationHeart() {
    // Completed, not just killed, so the pieces land on their own places before being hidden.
    _burst.Kill(/*complete=*/true);
    currentSqHeart.Kill();
    InitComponent();
    _refs.heartBlack->SetActive(true);
}

void ComboHeart::ShowEffectExplosiveHeart() {
    // Finishing the last burst puts its pieces, and the score, back where this one measures from.
    _burst.Kill(/*complete=*/true);
    _burst = tween::Sequence(this);
    ThrowPieces(_refs.heartCover_2, 0, 0.4f, 0.1f);
    PunchScore();
    ThrowStars(0.1f);
    ThrowPieces(_refs.heartCover, 0.2f, 0.3f, 0.2f);
}

void ComboHeart::PunchScore() {
    struct Step {
        float growth, seconds;
    };
    constexpr Step STEPS[] = {{0.1f, 0.1f}, {0, 0.05f}, {0.3f, 0.1f}, {0, 0.1f}};

    // From a rest of 1 the score reaches 1.1 at 0.15 seconds, 1 at 0.2, 1.3 at 0.3 and 1 again at
    // 0.4. The last growth must stay 0, or each burst would leave the score larger.
    const float rest = _refs.score->Scale().x;
    float at = 0.05f;
    for (const auto [growth, seconds] : STEPS) {
        _burst.Insert(at, tween::Scale(_refs.score, rest + growth, seconds).Ease(Ease::OutBack));
        at += seconds;
    }
}

void ComboHeart::ThrowPieces(const std::vector<engine::Ref<ui::Image>>& pieces, float at, float flightSeconds,
                             float fadeAfter) {
    constexpr float END_SCALE = 1.5f, FADE_IN_SECONDS = 0.5f;

    for (const auto& piece : pieces) {
        Throw(piece, at, flightSeconds);
        piece->SetScale(0);
        _burst.Insert(at, tween::Scale(piece, END_SCALE, flightSeconds))
            .Insert(at, Flare(piece, FADE_IN_SECONDS, fadeAfter));
    }
}

void ComboHeart::ThrowStars(float at) {
    constexpr float FLIGHT_SECONDS = 0.3f, SPIN_SECONDS = 0.2f, DEGREES_A_SECOND = -180;

    for (const auto& star : _refs.arrStar) {
        Throw(star, at, FLIGHT_SECONDS);
        // Turns the star by -180 * 0.2 = -36 degrees from its present angle.
        _burst.Insert(at, tween::LocalRotate(star, DEGREES_A_SECOND * SPIN_SECONDS, SPIN_SECONDS).Relative())
            .Insert(at, Flare(star, FLIGHT_SECONDS, SPIN_SECONDS));
    }
}

void ComboHeart::Throw(const engine::Ref<ui::Image>& piece, float at, float flightSeconds) {
    // The piece's present place is where it will land, so it must be at rest when this is called.
    // It is activated at once but stays invisible at alpha 0 until its flare starts, which may be
    // later in the burst.
    const Vec2 destination = piece->LocalPosition();
    piece->SetLocalPosition({0, 0});
    piece->SetAlpha(0);
    piece->SetActive(true);
    _burst.Insert(at, tween::LocalMove(piece, destination, flightSeconds));
}
