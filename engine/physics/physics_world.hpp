#pragma once
// The physics world: Bullet behind the engine's frame. One Bullet step per fixed step; before
// it, colliders and bodies that changed are rebuilt and objects that moved are pushed into
// Bullet; after it, dynamic bodies write their pose back to their transforms and the contact
// hooks run.
//
// Contacts: the collider pairs touching after a step are compared with the last step's.
// onCollisionEnter/Stay/Exit when neither is a trigger and one side is a non-kinematic body;
// onTriggerEnter/Stay/Exit when one is a trigger and one side has a body (kinematic counts).
// Each side's collider object hears it, then the object holding that collider's body. Pairs
// run in the creation order of their objects. A pair ends (exit) when its colliders part, when
// one is disabled or its object deactivated (at the next step), and when one is destroyed (at
// once, while both sides can still be read; also when a scene unloads).
//
// Nothing joins or leaves Bullet in the middle of a step or of contact dispatch: changes are
// queued and applied at the start of the next step. Ray casts see the world of the last step.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

namespace detail {
struct WorldState;
}

// The key to the world's internal state: colliders, joints and bodies report their changes
// there, and only they (and benchmarks that measure its parts) can make one.
class PhysicsKey {
  private:
    PhysicsKey() = default;
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    friend struct PhysicsBenchAccess;
};

class PhysicsWorld : public Service {
  public:
    static constexpr int kServiceOrder = serviceOrder::kPhysics;
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    void fixedStep(float fixedDeltaTime) override;

    // The nearest hit along the ray within maxDistance, on the layers of layerMask.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;

    struct Stats {
        std::size_t staticColliders = 0;  // static world and triggers without a body
        std::size_t staticGroups = 0;     // compounds holding small static solids
        std::size_t bodies = 0;           // rigid bodies in Bullet
        std::size_t attached = 0;         // triggers and meshes that move with a body
        std::size_t touchingPairs = 0;    // collider pairs that reported after the last step
        std::uint64_t events = 0;         // contact hooks called so far
    };
    Stats stats() const;

    // Engine-internal: colliders and bodies report their changes here.
    detail::WorldState& state(PhysicsKey) { return *state_; }

  private:
    std::unique_ptr<detail::WorldState> state_;
};

}  // namespace engine
