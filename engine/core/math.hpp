#pragma once
// Vector maths for the engine and the game. Conventions: +Y up, +Z forward, +X right; angles at
// the API are in degrees; Euler angles apply z first, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

// Rotation from Euler angles in degrees (z, then x, then y).
Quat quatFromEuler(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(const Quat& q);
// Rotation of `degrees` about `axis` (normalised here; a zero axis gives no rotation).
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation that looks along `forward` with `up` as near as possible to up.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Angle in degrees between two directions, 0 to 180.
float angleBetween(const Vec3& a, const Vec3& b);
// Length of v, or 1 when it is longer: the stick rule of normalising only long inputs.
Vec3 clampLength(const Vec3& v, float maxLength);

}  // namespace engine
