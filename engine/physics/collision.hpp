#pragma once
// What a contact hook hears about the other side of a touching pair.
#include <array>
#include <span>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0.0f};
    // Points from the other collider towards this one.
    Vec3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A pair touches through at most this many points (one Bullet contact manifold).
inline constexpr int kMaxContactPoints = 4;

struct Collision {
    // The other side; `rigidbody` is null when it is static world.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    // Which of our colliders touched: a body hears the contacts of its child colliders too.
    Collider* thisCollider = nullptr;
    // The other body's velocity minus ours: on enter as they met, then as of the last step.
    Vec3 relativeVelocity{0.0f};
    std::array<ContactPoint, kMaxContactPoints> points{};
    int contactCount = 0;

    std::span<const ContactPoint> contacts() const {
        return {points.data(), static_cast<std::size_t>(contactCount)};
    }
    Transform& transform() const;
};

}  // namespace engine
