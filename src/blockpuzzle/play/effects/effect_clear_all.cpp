#include "blockpuzzle/play/effects/effect_clear_all.h"

#include "blockpuzzle/play/effects/vibrate_controller.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "toolkit/audio/sound_manager.h"

void EffectClearAll::KeepClearOf(float boardY) {
    if (IsActive()) return;
    const auto praise = _refs.text->Parent();
    const float distance = std::abs(praise->LocalPosition().y);
    praise->SetLocalPosition({0, boardY > LocalPosition().y ? -distance : distance});
}

void EffectClearAll::OnEnable() {
    constexpr Vec2 FLATTENED{0.8f, 0.05f};

    _elapsedTime = 0;
    _isPlayingAnimation = true;
    PoseCircle();
    _refs.particleSystem->Play();

    const int praise = engine::EffectRandom().Range(0, static_cast<int>(_refs.praiseTerms.size()));
    for (const auto& label : {_refs.text, _refs.textShadow}) {
        label->SetTerm(_refs.praiseTerms[praise]);
        label->SetScale(FLATTENED);
    }
    _refs.text->Parent()->SetScale(1);
    PlayBoardAnimation();
}

void EffectClearAll::PlayBoardAnimation() {
    constexpr float SOUND_STARTS_AT = 0.7f, PRAISE_SCALE = 0.4f;

    SoundManager::Play(SoundManager::SOUND_CLEAR_BOARD, false, 1, SOUND_STARTS_AT);
    VibrateController::Haptic(platform::Haptic::LightImpact);
    VibrateController::Haptic(platform::Haptic::HeavyImpact);

    const auto& board = _refs.boardPanel;
    board->SetScale(0.99f);
    tween::Sequence(this)
        .Append(tween::Scale(board, 1, 0.02f).Ease(Ease::Linear))
        .Join(tween::Scale(_refs.text, PRAISE_SCALE, 0.4f).Ease(Ease::OutBounce))
        .Join(tween::Scale(_refs.textShadow, PRAISE_SCALE, 0.3f).Ease(Ease::OutBounce))
        .Append(tween::Scale(board, 0.98f, 0.12f).Ease(Ease::Linear))
        .Append(tween::Scale(board, 1, 0.25f).Ease(Ease::OutBack));
}

void EffectClearAll::Update() {
    if (!_isPlayingAnimation) return;
    _elapsedTime += engine::time::Delta();
    PoseCircle();
    if (_elapsedTime < _settings.animationDuration) return;

    _isPlayingAnimation = false;
    tween::Scale(_refs.text->Parent(), 0, 0.2f).Ease(Ease::InBack).OnComplete(this, [this] { SetActive(false); });
}

void EffectClearAll::PoseCircle() {
    constexpr float FULL_ALPHA = 0.4f;

    const float growth = engine::Clamp01(_elapsedTime / _settings.growthDuration);
    const float blur = engine::Clamp01(_elapsedTime / _settings.blurDuration);
    _refs.circleEffect->SetScale(engine::Mix(_settings.startScale, _settings.endScale, growth * growth));
    _refs.circleEffect->SetAlpha(FULL_ALPHA * (1 - blur * blur));
}
