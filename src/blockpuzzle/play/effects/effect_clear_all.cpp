/*
 * Celebrates with a growing circle, a particle burst, a word of praise and a jolt of the board.
 * Activating the object resets and starts it all; Update then poses the circle until the set
 * duration is over, shrinks the praise away and deactivates the object, ready for the next time.
 * KeepClearOf must come before activation, as it ignores an active object.
 */
#include "blockpuzzle/play/effects/effect_clear_all.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "toolkit/audio/sound_manager.h"

void EffectClearAll::KeepClearOf(float boardY) {
    if (IsActive()) return;
    const auto praise = _refs._text->Parent();
    // Taking the absolute value keeps the distance the same however often the praise changes
    // sides.
    const float distance = std::abs(praise->LocalPosition().y);
    praise->SetLocalPosition({0, boardY > LocalPosition().y ? -distance : distance});
}

void EffectClearAll::OnEnable() {
    constexpr Vec2 FLATTENED{0.8f, 0.05f};

    _elapsedTime = 0;
    _isPlayingAnimation = true;
    // Poses the circle at time zero, so that it does not appear as the last showing left it.
    PoseCircle();
    _refs._particleSystem->Play();

    // One draw serves both labels, so the shadow always has the same words as the praise.
    const int praise = engine::EffectRandom().Range(0, static_cast<int>(_refs.praiseTerms.size()));
    for (const auto& label : {_refs._text, _refs._textShadow}) {
        label->SetTerm(_refs.praiseTerms[praise]);
        label->SetScale(FLATTENED);
    }
    // Undoes the shrinking to zero that ended the last showing.
    _refs._text->Parent()->SetScale(1);
    PlayBoardAnimation();
}

void EffectClearAll::PlayBoardAnimation() {
    constexpr float SOUND_STARTS_AT = 0.7f, PRAISE_SCALE = 0.4f;

    SoundManager::Play(SoundManager::SOUND_CLEAR_BOARD, false, 1, SOUND_STARTS_AT);
    VibrateController::Haptic(platform::Haptic::LightImpact);
    VibrateController::Haptic(platform::Haptic::HeavyImpact);

    const auto& board = _refs._boardPanel;
    board->SetScale(0.99f);
    // The joined tweens start together and the longest takes 0.4 seconds, so the board dips only
    // after the praise has landed. The whole sequence lasts 0.4 + 0.12 + 0.25 = 0.77 seconds.
    tween::Sequence(this)
        .Append(tween::Scale(board, 1, 0.02f).Ease(Ease::Linear))
        .Join(tween::Scale(_refs._text, PRAISE_SCALE, 0.4f).Ease(Ease::OutBounce))
        .Join(tween::Scale(_refs._textShadow, PRAISE_SCALE, 0.3f).Ease(Ease::OutBounce))
        .Append(tween::Scale(board, 0.98f, 0.12f).Ease(Ease::Linear))
        .Append(tween::Scale(board, 1, 0.25f).Ease(Ease::OutBack));
}

void EffectClearAll::Update() {
    if (!_isPlayingAnimation) return;
    _elapsedTime += engine::time::Delta();
    PoseCircle();
    if (_elapsedTime < _settings._animationDuration) return;

    // Cleared first, or Update would start another shrinking tween in each frame until the object
    // is deactivated.
    _isPlayingAnimation = false;
    tween::Scale(_refs._text->Parent(), 0, 0.2f).Ease(Ease::InBack).OnComplete(this, [this] { SetActive(false); });
}

void EffectClearAll::PoseCircle() {
    constexpr float FULL_ALPHA = 0.4f;

    const float growth = engine::Clamp01(_elapsedTime / _settings._growthDuration);
    const float blur = engine::Clamp01(_elapsedTime / _settings._blurDuration);
    // Squaring makes both changes start slowly. With the default blur of 0.5 seconds, the alpha at
    // 0.25 seconds is 0.4 * (1 - 0.25) = 0.3.
    _refs._circleEffect->SetScale(engine::Mix(_settings._startScale, _settings._endScale, growth * growth));
    _refs._circleEffect->SetAlpha(FULL_ALPHA * (1 - blur * blur));
}
