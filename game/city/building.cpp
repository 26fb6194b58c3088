/*
 * Lets a building take blows from colliders tagged "Head": each counted blow shakes it, and the
 * one numbered kCollapseBlow brings it down. Shaking means enabling the object's RotationTween,
 * which a delayed call to OFFRotation switches off again.
 */
#include "game/city/building.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/state/level_state.hpp"

namespace game {

void Building::onCollisionEnter(const engine::Collision& c) {
    // firstTouchThisStep keeps several contacts in one physics step from counting as several
    // blows.
    if (hasTag(c, "Head") && firstTouchThisStep(c)) {
        ++AttackingHit;
        if (!rigidbody()) giveRigidbody(true);
        // The test is for equality, so blows counted past this number shake the building and do
        // not collapse it again.
        if (AttackingHit == kCollapseBlow)
            collapse();
        else
            BuildingRotation();
    }
    scheduleRemovalOnLanding(c);
}

// The shake stays on here with no timer to end it, while the body is released to physics and the
// mesh collider is switched off. Dust and building are both destroyed after kCollapseTime.
void Building::collapse() {
    if (auto* shake = getComponent<engine::RotationTween>()) shake->setEnabled(true);
    if (engine::Rigidbody* rb = rigidbody()) rb->setIsKinematic(false);
    if (auto* mesh = getComponent<engine::MeshCollider>()) mesh->setEnabled(false);

    engine::GameObject* dust = nullptr;
    if (BuildingExplosionEffect)
        dust = &engine().instantiate(BuildingExplosionEffect, transform().position(),
                                     transform().rotation());

    if (levelState(*this).points >= levelState(*this).totalPoints)
        levelState(*this).points = levelState(*this).totalPoints;
    if (Game_Dailogue* screen = Game_Dailogue::instance.get())
        if (engine::Text* t = screen->pointsText.get())
            t->text = std::to_string(levelState(*this).points) + " / " +
                      std::to_string(levelState(*this).totalPoints);

    award(Score, false);
    if (dust) engine().destroy(*dust, kCollapseTime);
    engine().destroy(gameObject(), kCollapseTime);
    playSource(&AudioHandler::HousesoundSource);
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
    // Drops calls still pending from further blows, so one shake's end also clears the timers of
    // the others.
    cancelInvoke("OFFRotation");
}

const engine::CallTable& Building::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<Building>(
        Prop::callTable(), {{"BuildingRotation", &Building::BuildingRotation},
                            {"OFFRotation", &Building::OFFRotation}});
    return table;
}

}  // namespace game
