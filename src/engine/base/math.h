#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

// The game is flat: positions and scales are `Vec2`, and a rotation is degrees counter-clockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;

/// Red, green, blue and straight alpha, each 0 to 1. White unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace engine {

constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Interpolations that go on past 0 and 1, and that give exactly `to` at 1.
constexpr float Mix(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
inline Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return {Mix(from.x, to.x, t), Mix(from.y, to.y, t)};
}
constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

/// `Mix` with `t` held between 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The nearest integer; a half goes to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec2 Rotated(Vec2 vector, float degrees);
/// The unit vector, or zero for a vector with no length.
Vec2 Normalized(Vec2 vector);

/// An axis-aligned rectangle. Its left and bottom edges are inside it, its right and top edges outside.
struct Box {
    Vec2 min{0}, max{0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Box& other) const {
        return max.x > other.min.x && other.max.x > min.x && max.y > other.min.y && other.max.y > min.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

/// A distance for each side of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// A placement in the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator*(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// The bounds of the placed box.
    Box operator*(const Box& box) const;
    bool IsFlat() const { return std::abs(x.x * y.y - y.x * x.y) < 1e-20f; }
    /// The way back. An axis that is scaled to nothing maps to 0.
    Affine Inverse() const;
};

}  // namespace engine
