/*
 * Reads hex colors and computes turns, steps and placements in the plane. `Affine::Of` scales
 * first, then rotates, then shifts, and `Rotated` borrows it with no shift and unit scale.
 */
#include "engine/base/math.h"

#include <charconv>
#include <string>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms grow to eight digits: "#1af" becomes 11aaff and then 11aaffff, which is opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits. Parsing stops at the first other character, so an end
    // short of the last digit means bad input.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Hex(rgba >> 8, (rgba & 255) / 255.0f);
}

namespace engine {

float DeltaAngle(float from, float to) {
    // Brings the difference into one full turn first: 350 to 10 is -340 and becomes 20, while 10
    // to 350 stays 340 and is returned as -20.
    const float turn = to - from - 360 * std::floor((to - from) / 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    // Returning `to` itself within reach makes the last step land exactly, without overshooting.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::Of({0, 0}, degrees, {1, 1}).Direction(vector);
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2(0);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Box Affine::operator*(const Box& box) const {
    const Vec2 half = box.Size() * 0.5f;
    // Adding the absolute half axes gives the bounds without visiting the corners: a 2 by 2 box
    // turned by 45 degrees comes out about 2.83 wide.
    return Box::Around(*this * box.Center(), (glm::abs(x * half.x) + glm::abs(y * half.y)) * 2.0f);
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (IsFlat()) {
        // With no usable determinant, each axis is divided by its squared length and a zero axis
        // stays zero. A scale of (2, 0) is undone as (0.5, 0).
        const auto undo = [](Vec2 axis) { return glm::dot(axis, axis) > 0 ? axis / glm::dot(axis, axis) : axis; };
        inverse.x = {undo(x).x, undo(y).x};
        inverse.y = {undo(x).y, undo(y).y};
    } else {
        const float determinant = x.x * y.y - y.x * x.y;
        inverse.x = Vec2(y.y, -x.y) / determinant;
        inverse.y = Vec2(-y.x, x.x) / determinant;
    }
    // Comes last because `Direction` needs the inverted axes.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
