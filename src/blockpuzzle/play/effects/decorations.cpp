/*
 * Runs small ornaments that work independently of each other. Some advance in Update, others set
 * up a tween when they start or are enabled, and SmileFace waits for a call to StartAnimate.
 */
#include "blockpuzzle/play/effects/decorations.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"

void SequentialParticleEmitter::EmitParticle() {
    // Counted rather than read from the clock: emissions at a steady rate would all fall at one point of the sweep.
    const double phase = _emissionRate > 0 ? static_cast<double>(_emitted++) / _emissionRate : 0;
    // The fraction is the place in the sweep: at a rate of 10 the emissions fall at 0, 0.1 and so
    // on to 0.9, then at 0 again. Subtracting a half below centres the sweep on the emitter.
    const float along = static_cast<float>(phase - std::floor(phase));
    _particleSystem->EmitAt({boxWidth * (along - 0.5f), 0}, 1);
}

void SequentialParticleEmitter::Update() {
    // This check also keeps a rate of zero from reaching the division below.
    if (_emissionRate <= 0 || engine::time::Now() < nextEmissionTime) return;
    EmitParticle();
    nextEmissionTime = engine::time::Now() + 1 / _emissionRate;
}

void ParticleFixPosComponent::Update() {
    constexpr Vec2 SPAWN_POSITIONS[] = {{-100, 0}, {100, 0}, {0, 100}, {0, -100}};

    for (const Vec2 position : SPAWN_POSITIONS) _particleSystem->EmitAt(position, 1);
}

void ParticleSnowExplosion::Start() {
    constexpr float GRACE_SECONDS = 0.2f;

    // Needs the particles on the same object, and reads their duration once, at the start.
    const float duration = RequireComponent<render::Particles>()->recipe.duration;
    tween::DelayedCall(this, duration + GRACE_SECONDS, [this] { DestroyObject(); });
}

void ParticleCollisionCheck::OnTriggerEnter(const engine::Ref<input::Collider>& other) {
    engine::log::Info("Collision Detected with: {}", other->Name());
}

void ParticleCollisionCheck::OnParticleTrigger() {
    engine::log::Info("Particle trigger detected!");
}

void ParticleCollisionCheck::OnParticleCollision(const engine::Node& other) {
    engine::log::Info("Particle collided with: {}", other.Name());
}

void RotateCircle::Update() {
    // The sine runs from -1 to 1, so the default amount keeps the scale between 0.95 and 1.05 of
    // the initial one.
    const float breath = static_cast<float>(std::sin(engine::time::Now() * ScaleSpeed));
    SetLocalRotation(std::fmod(LocalRotation() + RotationSpeed * engine::time::Delta(), 360.0f));
    SetScale(_initialScale * (1 + ScaleAmount * breath));
}

void SmileFace::StartAnimate() {
    constexpr float FLIP_SECONDS = 0.3f;

    // A second start is ignored, or two repetitions would flip the sprite against each other.
    if (_repetition.IsActive()) return;
    _repetition = tween::Sequence(this)
                      .AppendInterval(FLIP_SECONDS)
                      .AppendCallback([this] { ToggleSmileFace(); })
                      .Loops(tween::FOREVER);
}

void SmileFace::StopAnimate() {
    if (!_repetition.IsActive()) return;
    _repetition.Kill();
    isSmile1 = true;
}

void SmileFace::ToggleSmileFace() {
    // The flag names the sprite to show next, not the one on show.
    _refs.sp->SetSprite(isSmile1 ? _refs.smile1 : _refs.smile2);
    isSmile1 = !isSmile1;
}

void GiftAnimation::Start() {
    struct Swing {
        float degrees, seconds;
    };
    // These are angles to reach, not steps. Ten degrees in 0.1 seconds and twenty in 0.2 are the
    // same speed, and the last swing ends upright, so each round of 0.8 + 5 seconds joins the next
    // without a jump.
    constexpr Swing SWINGS[] = {{-10, 0.1f}, {10, 0.2f}, {-10, 0.2f}, {10, 0.2f}, {0, 0.1f}};
    constexpr float REST_SECONDS = 5;

    const tween::Sequence rattle(this);
    for (const auto [degrees, seconds] : SWINGS) {
        rattle.Append(tween::LocalRotate(this, degrees, seconds).Ease(Ease::Linear));
    }
    rattle.AppendInterval(REST_SECONDS).Loops(tween::FOREVER);
}

void RotateAroundForever::Start() {
    constexpr float TURN_SECONDS = 5;

    // Linear easing keeps the speed even where one turn runs into the next.
    tween::LocalRotate(this, -360, TURN_SECONDS, tween::Turn::Full).Relative().Ease(Ease::Linear).Loops(tween::FOREVER);
}

void ScaleForever::Start() {
    constexpr float SWOLLEN = 1.1f;

    // The random time, 1 to 1.2 seconds each way, lets several such objects drift out of step.
    tween::Scale(this, SWOLLEN, engine::EffectRandom().Range(1.0f, 1.2f)).Loops(tween::FOREVER, tween::Loop::Yoyo);
}

void FadeInOnEnable::OnEnable() {
    constexpr float FADE_SECONDS = 0.16f;

    const auto group = RequireComponent<ui::CanvasGroup>();
    // Starting from zero makes every activation fade in afresh.
    group->SetAlpha(0);
    tween::Fade(group, 1, FADE_SECONDS);
}
