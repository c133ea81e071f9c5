/*
 * Draws repeatable numbers from one 64-bit state. `Next` advances it and the other draws are
 * mapped from its result, so the number and order of calls decide what follows.
 */
#include "engine/base/random.h"

#include <bit>

namespace engine {

void Random::Seed(uint64_t seed) {
    _state = 0;
    Next();
    _state += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max) {
    // An empty range takes no draw and leaves the stream where it was.
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the 32-bit draw to the span: for 0 to 6, a draw of 2147483648 gives 3. The product
    // fits 64 bits and the result stays below `max`.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) {
    return Mix(min, max, Value());
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // center.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

Random& GameRandom() {
    static Random random;
    return random;
}

Random& EffectRandom() {
    static Random random;
    return random;
}

void SeedRandom(uint64_t seed) {
    GameRandom().Seed(seed);
    // The inverted seed always differs from the game's.
    EffectRandom().Seed(~seed);
}

}  // namespace engine
