/*
 * Ties each component class to the name that scene files use for it; renaming a class leaves
 * scenes working as long as its string here stays the same.
 */
#include "game/world/inhabitants/inhabitants_types.hpp"

#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game/world/inhabitants/patrol_alert.hpp"
#include "game/world/inhabitants/ragdoll_helper.hpp"
#include "game/world/inhabitants/ragdoll_throw.hpp"
#include "game/world/inhabitants/victim_eater.hpp"

namespace game {

void registerInhabitantsTypes(engine::TypeRegistry& r) {
    r.add<NavMeshMovement>("NavMeshMovement");
    r.add<RagdollHelper>("RagdollHelper");
    r.add<RagdollThrow>("RagdollThrow");
    r.add<VictimEater>("VictimEater");
    r.add<EnemyAI>("EnemyAI");
    r.add<PatrolAlert>("PatrolAlert");
    // Implemented beside PatrolAlert, so it needs no include of its own.
    r.add<AlertPointer>("AlertPointer");
}

}  // namespace game
