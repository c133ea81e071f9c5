#pragma once

#include "engine/input/collider.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"

// Ornaments that run by themselves and hold no game state.

/// Emits one particle at a time, each further along the width of its emitter's area, and sweeps the width once a
/// second.
class SequentialParticleEmitter : public engine::Component {
public:
    explicit SequentialParticleEmitter(engine::Ref<render::Particles> particleSystem, float emissionRate = 10)
        : _particleSystem(std::move(particleSystem)), _emissionRate(emissionRate) {}

    void EmitParticle();

    void Start() override { boxWidth = _particleSystem->recipe.area.x; }
    void Update() override;

private:
    engine::Ref<render::Particles> _particleSystem;
    float _emissionRate, boxWidth = 0;
    double nextEmissionTime = 0;
    int64_t _emitted = 0;
};

/// Emits four particles in every frame, at the ends of a cross.
class ParticleFixPosComponent : public engine::Component {
public:
    explicit ParticleFixPosComponent(engine::Ref<render::Particles> particleSystem)
        : _particleSystem(std::move(particleSystem)) {}

    void PlayParticle() { _particleSystem->Play(); }

    void Update() override;

private:
    engine::Ref<render::Particles> _particleSystem;
};

/// Destroys its object once the burst on it has played.
class ParticleSnowExplosion : public engine::Component {
public:
    void Start() override;
};

/// Writes to the console what touches its object.
class ParticleCollisionCheck : public input::ColliderHandler {
public:
    void OnTriggerEnter(const engine::Ref<input::Collider>& other) override;
    void OnParticleTrigger();
    void OnParticleCollision(const engine::Node& other);
};

/// Turns and breathes.
class RotateCircle : public engine::Component {
public:
    /// Degrees a second.
    float RotationSpeed = 100;
    float ScaleSpeed = 3, ScaleAmount = 0.05f;

    void Start() override { _initialScale = Scale(); }
    void Update() override;

private:
    Vec2 _initialScale{1};
};

/// Flips between two sprites.
class SmileFace : public engine::Component {
public:
    struct Refs {
        engine::Ref<render::SpriteView> sp;
        render::Sprite smile1, smile2;
    };

    explicit SmileFace(Refs refs) : _refs(std::move(refs)) {}

    void StartAnimate();
    void StopAnimate();
    void ToggleSmileFace();

private:
    Refs _refs;
    tween::Handle _repetition;
    bool isSmile1 = true;
};

/// Rattles every few seconds, like a present that wants opening.
class GiftAnimation : public engine::Component {
public:
    void Start() override;
};

/// One clockwise turn every five seconds.
class RotateAroundForever : public engine::Component {
public:
    void Start() override;
};

/// Swells and shrinks at a pace of its own.
class ScaleForever : public engine::Component {
public:
    void Start() override;
};

/// Fades in the canvas group on its object.
class FadeInOnEnable : public engine::Component {
public:
    void OnEnable() override;
};
