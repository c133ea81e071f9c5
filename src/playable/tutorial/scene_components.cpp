/*
 * Places and shows a scene object once at start, tiles a grid of frames, and plays the burst of a
 * cleared pair. The burst is entered through PlayAnimScore, which turns, places and activates the
 * effect before it starts the star and score tweens side by side.
 */
#include "playable/tutorial/scene_components.h"

#include "playable/score_pop.h"
#include "playable/tutorial/constants.h"

void DynamicLayoutMode::Start() {
    if (_refs.posModeNormal) SetPosition(_refs.posModeNormal->Position());
    SetActive(_refs.showWithNormal);
}

namespace PlayableAds::Tutorial {

void BorderView::GenerateBorder() {
    for (int row = 0; row < Constants::MAX_ROW; ++row) {
        for (int column = 0; column < Constants::MAX_COL; ++column) {
            // Columns run along x and rows along y: with a size of 1, row 2 and column 3 land at
            // (3, 2).
            engine::Instantiate(_borderTemplate, this)->SetLocalPosition(Vec2(column, row) * _size);
        }
    }
}

void EffectScoreComponent::PlayAnimScore(Vec2 localPos, int score, float angle) {
    rotateEffect(angle);
    SetLocalPosition(localPos);
    SetActive(true);
    PulseBigStar();
    FlySmallStar();
    playable::PopScore(_refs.txtNumber, score, 1, Ease::OutQuad)
        .Insert(playable::SCORE_RISE_AT, tween::Fade(_refs.spImage, 0, playable::SCORE_RISE_SECONDS));
}

void EffectScoreComponent::PulseBigStar() {
    constexpr float OVERSHOOT = 0.04f, SECONDS = 0.25f;

    // Read before the scale is zeroed, since the peak builds on it: a star at scale 1 swells to
    // 1.04.
    const float peak = _refs.spStarBig->Scale().x + OVERSHOOT;
    _refs.spStarBig->SetScale(0);
    tween::Sequence(this)
        .Append(tween::Scale(_refs.spStarBig, peak, SECONDS))
        .Append(tween::Scale(_refs.spStarBig, 0, SECONDS).Ease(Ease::InBack));
}

void EffectScoreComponent::FlySmallStar() {
    constexpr float FLIGHT_SECONDS = 0.7f, TURN_SECONDS = 0.5f, FADE_SECONDS = 0.2f, UPRIGHT = 360;

    // The turn runs within the flight and ends 0.2 s before it; the fade waits for the landing, so
    // the whole takes 0.9 s.
    tween::Sequence(this)
        .Append(tween::Move(_refs.spStarSmall, _refs.goalSmall->Position(), FLIGHT_SECONDS))
        .Join(tween::Rotate(_refs.spStarSmall, UPRIGHT, TURN_SECONDS).Ease(Ease::InQuad))
        .Append(tween::Fade(_refs.spStarSmall, 0, FADE_SECONDS));
}

}  // namespace PlayableAds::Tutorial
