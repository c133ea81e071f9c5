#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/node.h"

// Helpers over vectors. Angles are in degrees unless a name says otherwise.

namespace Vector4Ext {

inline Vec3 ToXYZ(glm::vec4 vector) {
    return Vec3(vector);
}

}  // namespace Vector4Ext

namespace Vector3Ext {

float SqrDistance(Vec3 from, Vec3 to);
float Distance(Vec3 from, Vec3 to);
/// The heading about the y axis: 0 along +z and 90 along +x. 0 between equal points.
float AngleY(Vec3 from, Vec3 to);
Vec3 Add(Vec3 a, Vec2 b);

}  // namespace Vector3Ext

namespace Vector2Ext {

constexpr Vec2 mid{0.5f, 0.5f};

float SqrDistance(Vec2 from, Vec2 to);
float Distance(Vec2 from, Vec2 to);
/// In the plane that heading is 90 to the right, −90 to the left, and otherwise 0.
float AngleY(Vec2 from, Vec2 to);
Vec3 ToVector3(Vec2 vector, float z);

/// The unit vector at this angle from +x.
Vec2 ForAngle(float degrees);
Vec2 Vector2FromAngle(float radians);
/// With `time` held between 0 and 1.
Vec2 Lerp(Vec2 start, Vec3 end, float time);

/// Turns the object's +x towards the direction.
void RotateWithVector2(const engine::Ref<engine::Node>& node, Vec2 direction);

}  // namespace Vector2Ext
