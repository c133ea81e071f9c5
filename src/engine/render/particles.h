#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/tween/ease.h"

namespace render {

/// A value drawn anew for each particle.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// What an emitter emits. Lengths are in its object's units: world units in the world, pixels on a canvas.
struct ParticleRecipe {
    /// Each particle takes one of each at random. The emitter's own colour multiplies them.
    std::vector<Sprite> sprites;
    std::vector<Color> colors = {Color::White()};
    Blend blend = Blend::Normal;

    /// So many at once when it begins, and `rate` a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Born inside this box, `radius` away from it in their direction of flight.
    Vec2 area{0};
    Between radius = 0;
    /// Degrees, counter-clockwise from the right.
    Between direction = {0, 360};
    Between speed = 0;
    Vec2 gravity{0};
    /// How fast speed dies away, per second.
    float drag = 0;

    Between lifetime = 1;
    /// The width; the height follows the sprite.
    Between size = 1;
    Between rotation = 0;
    Between spin = 0;
    bool faceMotion = false;
    /// Factors over a life that runs from 0 to 1.
    tween::Curve sizeOverLife;
    tween::Curve alphaOverLife = {{0.6f, 1}, {1, 0}};

    /// Particles stay where they were born when the emitter moves on.
    bool leaveBehind = false;
};

/// Sparks, shards and confetti, in the world or on a canvas. Its controls also reach the emitters below it.
class Particles : public Renderer {
public:
    explicit Particles(ParticleRecipe recipe = {}) : recipe(std::move(recipe)) {}

    ParticleRecipe recipe;

    /// Begins anew; particles in flight live on.
    void Play();
    /// Stops emitting; particles in flight live on.
    void Stop();
    void Clear();
    /// So many more now, from this emitter alone.
    void Emit(int count) { Spawn(count, {0, 0}, recipe.area); }
    /// The same around one point, in place of the recipe's area.
    void EmitAt(Vec2 localPosition, int count) { Spawn(count, localPosition, {0, 0}); }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Paint(Painter& painter) override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        engine::Affine birthplace;
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void Begin();
    void Spawn(int count, Vec2 center, Vec2 area);
    void EmitOverTime(float delta);

    std::vector<Particle> _particles;
    float _time = 0, _owed = 0;
    bool _emitting = false, _burstDue = false;
};

}  // namespace render
