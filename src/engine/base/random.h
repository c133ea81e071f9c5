#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A seedable generator whose draws are the same on every machine (PCG, with our own range mapping).
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t Next();

    /// From `min` up to, but without, `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

    bool operator==(const Random&) const = default;

private:
    uint64_t _state = 0;
};

/// The game's generator: every draw that decides something comes from here.
Random& GameRandom();

/// A second stream for sparks and shakes, so that a new effect never changes a deal.
Random& EffectRandom();

/// Seeds both streams.
void SeedRandom(uint64_t seed);

}  // namespace engine
