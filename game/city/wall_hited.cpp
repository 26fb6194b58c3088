/*
 * Breaks a wall piece loose on a hit from the player or tail, scores it, and settles it after
 * landing. The check flag and the body are set together on the hit and cleared together in
 * removeRigidbody, which makes the piece breakable again.
 */
#include "game/city/wall_hited.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

void wallHited::onCollisionEnter(const engine::Collision& c) {
    if ((hasTag(c, "Player") || hasTag(c, "Tail")) && !rigidbody() && !check &&
        firstTouchThisStep(c)) {
        // No push follows: the body is non-kinematic and is left to fall.
        giveRigidbody();
        award(Score, true);
        playSource(&AudioHandler::BrickWallCollisionSource);
        check = true;
    }
    scheduleRemovalOnLanding(c);
}

void wallHited::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    // Standing pieces have no body, so an enemy has no effect on them.
    if (engine::Rigidbody* rb = rigidbody()) {
        rb->setIsKinematic(false);
        rb->setUseGravity(true);
    }
}

void wallHited::removeRigidbody() {
    settle();
    check = false;
}

}  // namespace game
