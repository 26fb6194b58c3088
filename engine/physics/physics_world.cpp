/*
 * Public face of the physics world: it forwards to the internal WorldState and fixes the order of
 * work within a step.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<detail::WorldState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return state_->gravity;
}

void PhysicsWorld::setGravity(const Vec3& g) {
    state_->setGravity(g);
}

void PhysicsWorld::fixedStep(float fixedDeltaTime) {
    // A zero or negative step does nothing at all, not even contact dispatch.
    if (fixedDeltaTime <= 0.0f) return;
    detail::WorldState& s = *state_;
    s.prepare(fixedDeltaTime);
    // Joints come after prepare(), which updates the bodies they need, and before atRest(),
    // because joining wakes bodies that must then be simulated.
    s.joints.flush(s);
    if (!s.atRest()) s.simulate(fixedDeltaTime);
    s.writeBack();
    s.collectAndDispatch();
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask layerMask,
                                                QueryTriggers triggers) const {
    return state_->raycast(origin, direction, maxDistance, layerMask, triggers);
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
    Stats s;
    for (const auto& e : state_->entries) {
        if (e->dead || !e->inWorld) continue;
        switch (e->kind) {
            case detail::EntryKind::Static:
                ++s.staticColliders;
                break;
            case detail::EntryKind::Attached:
                ++s.attached;
                break;
            case detail::EntryKind::Body:
                ++s.bodies;
                break;
        }
    }
    for (const auto& g : state_->groups) {
        // Grouped colliders count one by one: a group of 5 parts in the world adds 5 here and 1 to
        // `staticGroups`.
        s.staticColliders += g->parts.size();
        if (g->inWorld) ++s.staticGroups;
    }
    s.touchingPairs = state_->contacts.touching();
    s.events = state_->events;
    return s;
}

}  // namespace engine
