/*
 * Turns a static wall piece into a falling body when struck, and lets a later landing take that
 * body away so that the piece can be knocked down again.
 */
#include "game/world/city/brick_wall.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

void BrickWall::onCollisionEnter(const engine::Collision& c) {
    // firstTouchThisStep comes last because it records the striker; contacts turned away by the
    // earlier tests leave that record alone.
    if ((hasTag(c, "Player") || hasTag(c, "Tail")) && !rigidbody() && !check &&
        firstTouchThisStep(c)) {
        giveRigidbody();
        award(Score, true);
        playSource(&LevelSounds::BrickWallCollisionSource);
        check = true;
    }
    scheduleRemovalOnLanding(c);
}

void BrickWall::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    if (engine::Rigidbody* rb = rigidbody()) {
        rb->setIsKinematic(false);
        rb->setUseGravity(true);
    }
}

void BrickWall::removeRigidbody() {
    settle();
    check = false;
}

}  // namespace game
