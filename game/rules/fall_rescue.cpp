/*
 * Each frame compares the active creature's height with the level's spawn point and, after a deep
 * enough fall, moves it back there at rest. Both objects come from the LevelContent on the same
 * game object; without it, or while the creature is inactive, nothing happens.
 */
#include "game/rules/fall_rescue.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/rules/level_content.hpp"

namespace game {

void FallRescue::update() {
    const auto* holder = getComponent<LevelContent>();
    if (!holder) return;
    GameObject* creature = holder->activeCreature();
    GameObject* spawn = holder->levelSpawnPoint();
    if (!creature || !spawn || !creature->activeInHierarchy()) return;
    const engine::Vec3 home = spawn->transform().position();
    // With the spawn point at height 10 and a depth of 50, the rescue comes at -40 or lower.
    if (creature->transform().position().y > home.y - fallDepth) return;

    const engine::Quat facing = spawn->transform().rotation();
    // A physics body is moved through the body itself, and its speeds are cleared so that it does
    // not carry the fall's velocity into the new place.
    if (auto* body = creature->getComponent<engine::Rigidbody>()) {
        body->setVelocity(engine::Vec3(0.0f));
        body->setAngularVelocity(engine::Vec3(0.0f));
        body->setPosition(home);
        body->setRotation(facing);
    } else {
        creature->transform().setPositionAndRotation(home, facing);
    }
    ++rescues_;
    engine::log().debug("{} fell off the world; back on the spawn point", creature->name());
}

const engine::CallTable& FallRescue::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<FallRescue>(
        Behaviour::callTable(), {}, {{"fallDepth", &FallRescue::fallDepth}});
    return table;
}

}  // namespace game
