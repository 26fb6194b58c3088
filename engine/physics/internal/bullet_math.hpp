/*
 * Converts vectors, rotations and poses between the engine's maths and Bullet's, component by
 * component; poses carry no scale.
 */
#pragma once
// Internal: conversions between the engine's maths and Bullet's.
#include <LinearMath/btTransform.h>

#include "engine/core/math.hpp"

namespace engine::detail {

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 toVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
    // Quat takes w first, btQuaternion takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(const Vec3& p, const Quat& q) {
    return btTransform(toBt(q), toBt(p));
}

}  // namespace engine::detail
