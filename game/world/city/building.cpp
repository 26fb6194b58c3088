/*
 * Counts head blows and answers each with a shake, except the third, which starts the collapse.
 * Blows before that leave the building on a kinematic body, so it holds its place; the collapse
 * hands the body over to physics and switches off the mesh collider so that it can sink. A shake
 * from an ordinary blow ends through a delayed call by name.
 */
#include "game/world/city/building.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "game/state/level_state.hpp"
#include "game/state/world_events.hpp"

namespace game {

void Building::onCollisionEnter(const engine::Collision& c) {
    if (hasTag(c, "Head") && firstTouchThisStep(c)) {
        ++AttackingHit;
        // Only a missing body is added: giveRigidbody(true) on an existing one would make it
        // kinematic again, and a blow during the collapse would freeze the fall.
        if (!rigidbody()) giveRigidbody(true);
        // Equality keeps the collapse to one run: blows 1 and 2 shake, blow 3 collapses, and a
        // blow 4 before the object is destroyed only shakes.
        if (AttackingHit == kCollapseBlow)
            collapse();
        else
            BuildingRotation();
    }
    scheduleRemovalOnLanding(c);
}

void Building::collapse() {
    if (auto* shake = getComponent<engine::RotationTween>()) shake->setEnabled(true);
    if (engine::Rigidbody* rb = rigidbody()) rb->setIsKinematic(false);
    if (auto* mesh = getComponent<engine::MeshCollider>()) mesh->setEnabled(false);

    engine::GameObject* dust = nullptr;
    if (BuildingExplosionEffect)
        dust = &engine().instantiate(BuildingExplosionEffect, transform().position(),
                                     transform().rotation());

    LevelState& level = levelState(*this);
    if (level.points >= level.totalPoints) level.points = level.totalPoints;
    if (WorldEvents* events = worldEvents(*this))
        events->buildingCollapsed.raise(BuildingCollapsed{level.points, level.totalPoints});

    award(Score, false);
    if (dust) engine().destroy(*dust, kCollapseTime);
    engine().destroy(gameObject(), kCollapseTime);
    playSource(&LevelSounds::HousesoundSource);
}

void Building::removeRigidbody() {
    settle();
}

void Building::BuildingRotation() {
    if (auto* shake = getComponent<engine::RotationTween>()) shake->setEnabled(true);
    invoke("OFFRotation", kShakeTime);
}

void Building::OFFRotation() {
    if (auto* shake = getComponent<engine::RotationTween>()) shake->setEnabled(false);
    // Two blows within a second leave two pending calls; the first to arrive ends the shake and
    // drops the other.
    cancelInvoke("OFFRotation");
}

const engine::CallTable& Building::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Building>(
        Prop::callTable(),
        {{"BuildingRotation", &Building::BuildingRotation},
         {"OFFRotation", &Building::OFFRotation}},
        {{"Score", &Building::Score},
         {"BuildingExplosionEffect", &Building::BuildingExplosionEffect}});
    return table;
}

}  // namespace game
