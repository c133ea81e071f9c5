/*
 * Computes distances, headings and directions for two and three dimensions, and turns a node
 * towards a direction. The planar AngleY lifts its points to z = 0 and uses the spatial one. Where
 * an angle is taken from a vector, one too short to have a direction gives 0.
 */
#include "toolkit/util/vector_ext.h"

namespace {

/// Shorter vectors have no direction.
constexpr float MIN_LENGTH = 0.00001f;

}  // namespace

float Vector3Ext::SqrDistance(Vec3 from, Vec3 to) {
    // This saves the square root, so compare it with a squared limit: an offset of (3, 4, 0) gives
    // 25, not 5.
    return glm::dot(to - from, to - from);
}

float Vector3Ext::Distance(Vec3 from, Vec3 to) {
    return glm::distance(from, to);
}

float Vector3Ext::AngleY(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // Passing x before z measures the angle from +z towards +x; an offset of (1, 0, 1) gives 45.
    return glm::length(way) <= MIN_LENGTH ? 0 : engine::Degrees(std::atan2(way.x, way.z));
}

Vec3 Vector3Ext::Add(Vec3 a, Vec2 b) {
    return a + Vec3(b, 0);
}

float Vector2Ext::SqrDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}

float Vector2Ext::Distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

float Vector2Ext::AngleY(Vec2 from, Vec2 to) {
    return Vector3Ext::AngleY(ToVector3(from, 0), ToVector3(to, 0));
}

Vec3 Vector2Ext::ToVector3(Vec2 vector, float z) {
    return {vector, z};
}

Vec2 Vector2Ext::ForAngle(float degrees) {
    return Vector2FromAngle(engine::Radians(degrees));
}

Vec2 Vector2Ext::Vector2FromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Vector2Ext::Lerp(Vec2 start, Vec3 end, float time) {
    return engine::Lerp(start, Vec2(end), time);
}

void Vector2Ext::RotateWithVector2(const engine::Ref<engine::Node>& node, Vec2 direction) {
    // A direction of almost no length sets the rotation to 0 and does not keep the previous one.
    node->SetRotation(glm::length(direction) <= MIN_LENGTH ? 0 : engine::Degrees(std::atan2(direction.y, direction.x)));
}
