#pragma once
// Ray queries: what a ray hit, and which layers and colliders it may hit.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Bit n stands for layer n (GameObject::layer()).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // Null for static world.
    Rigidbody* rigidbody = nullptr;

    Transform& transform() const;
};

}  // namespace engine
