/*
 * Simulates and draws particles, each a sprite with its own motion, size and lifespan. Play, Stop
 * and Clear go through the emitters that GetComponentsInChildren returns, while Update and Paint
 * work on one emitter. Update moves the living particles, then emits new ones through EmitOverTime
 * and Spawn, then drops the expired. After Stop it keeps running until the last particle has
 * expired.
 */
#include "engine/render/particles.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace render {
namespace {

// The limit holds for each emitter; Spawn quietly leaves out whatever would go past it.
constexpr size_t MOST_PARTICLES = 2000;

float Draw(Between range) {
    return engine::EffectRandom().Range(range.min, range.max);
}

template <class T>
T Pick(const std::vector<T>& choices, T otherwise) {
    return choices.empty() ? otherwise : choices[engine::EffectRandom().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void Particles::Play() {
    for (const auto& emitter : GetComponentsInChildren<Particles>()) emitter->Begin();
}

void Particles::Stop() {
    for (const auto& emitter : GetComponentsInChildren<Particles>()) emitter->_emitting = false;
}

void Particles::Clear() {
    for (const auto& emitter : GetComponentsInChildren<Particles>()) emitter->_particles.clear();
}

void Particles::Begin() {
    _time = _owed = 0;
    _emitting = true;
    _burstDue = true;
}

void Particles::Spawn(int count, Vec2 center, Vec2 area) {
    // The placement is frozen at birth only for particles that are left behind. For the others
    // Paint uses the emitter's current placement, and the identity stored here goes unread.
    const engine::Affine birthplace = recipe.leaveBehind ? WorldPlacement() : engine::Affine();
    for (int i = 0; i < count && _particles.size() < MOST_PARTICLES; ++i) {
        const Vec2 direction = engine::Rotated({1, 0}, Draw(recipe.direction));
        const Vec2 spot{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        _particles.push_back({
            .sprite = Pick(recipe.sprites, Sprite::White()),
            .color = Pick(recipe.colors, Color::White()),
            .birthplace = birthplace,
            .position = center + spot * area + direction * Draw(recipe.radius),
            .velocity = direction * Draw(recipe.speed),
            .age = 0,
            .lifetime = Draw(recipe.lifetime),
            .size = Draw(recipe.size),
            .rotation = Draw(recipe.rotation),
            .spin = Draw(recipe.spin),
        });
    }
}

void Particles::OnEnable() {
    if (recipe.playOnEnable) Begin();
}

void Particles::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void Particles::Update() {
    if (!IsPlaying()) return;

    // Exponential drag does not depend on how time is cut into frames: a drag of 2 over half a
    // second keeps e^-1, about 37% of the speed, in one step or in ten.
    const float delta = engine::time::RealDelta(), slowing = std::exp(-recipe.drag * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + recipe.gravity * delta) * slowing;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    if (_emitting) EmitOverTime(delta);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::EmitOverTime(float delta) {
    // The burst waits for this first update, so that whoever started it can still place and colour the emitter.
    if (std::exchange(_burstDue, false)) Emit(recipe.burst);

    // The fraction of a particle is carried over: at a rate of 30 and 60 updates a second each
    // update owes 0.5, so one particle comes out every second update.
    _owed += recipe.rate * delta;
    Emit(static_cast<int>(_owed));
    _owed = glm::fract(_owed);

    _time += delta;
    if (recipe.loop && _time >= recipe.duration) {
        _time = 0;
        _burstDue = true;
    }
    // Without a loop or a rate, emission ends with the update that released the burst.
    _emitting = recipe.loop || (recipe.rate > 0 && _time < recipe.duration);
}

void Particles::Paint(Painter& painter) {
    if (_particles.empty()) return;
    if (recipe.blend == Blend::Additive) painter.SetBlend(Blend::Additive);

    const engine::Affine world = WorldPlacement();
    for (const Particle& particle : _particles) {
        // Details throws for the empty sprite, so this check has to come first.
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        const float heading =
            recipe.faceMotion ? engine::Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const float size = particle.size * recipe.sizeOverLife.Evaluate(life);
        const Sprite::Data& sprite = particle.sprite.Details();

        Color color = particle.color * GetColor();
        color.a *= recipe.alphaOverLife.Evaluate(life);
        painter.SetPlacement((recipe.leaveBehind ? particle.birthplace : world) *
                             engine::Affine::Of(particle.position, particle.rotation + heading, Vec2(size)));
        // The box is 1 wide, so a 100 by 50 sprite gives 1 by 0.5 before the placement scales it
        // by size.
        painter.Quad(sprite.texture.get(), engine::Box::Around({0, 0}, sprite.size / sprite.size.x), sprite.uv, color);
    }
}

}  // namespace render
