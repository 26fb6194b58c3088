#pragma once
// Opens the physics world's internal state to the benchmarks that measure its parts.
#include "engine/physics/internal/world_state.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
struct PhysicsBenchAccess {
    static detail::WorldState& state(PhysicsWorld& world) { return world.state(PhysicsKey()); }
};
}  // namespace engine
