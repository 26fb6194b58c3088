#include "engine/core/math.hpp"

#include <cmath>

namespace engine {

namespace {

float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Keep 359.99999 from showing as 360 after rounding.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

Quat quatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    // A zero angle turns by exactly the identity: skipping it gives the same bits, and most
    // poses turn about one or two axes.
    Quat q = r.x != 0.0f ? glm::angleAxis(r.x, kRight) : Quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (r.y != 0.0f) q = glm::angleAxis(r.y, kUp) * q;
    if (r.z != 0.0f) q = q * glm::angleAxis(r.z, kForward);
    return q;
}

Vec3 eulerFromQuat(const Quat& q) {
    // R = Ry * Rx * Rz, so m[2][1] (column 1, row 2 in maths notation) is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat angleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-8f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-8f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: any right axis perpendicular to f will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float angleBetween(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-8f || lb < 1e-8f) return 0.0f;
    const float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

Vec3 clampLength(const Vec3& v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength ? v * (maxLength / len) : v;
}

}  // namespace engine
