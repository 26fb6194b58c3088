/*
 * Scores and sounds when something tagged "Player" or "Female" touches the object.
 */
#include "game/city/corn.hpp"

#include "engine/core/transform.hpp"

namespace game {

void corn::onCollisionEnter(const engine::Collision& c) {
    if ((hasTag(c, "Player") || hasTag(c, "Female")) && firstTouchThisStep(c)) {
        // The push comes only with the new body, so later touches score without pushing again.
        if (!rigidbody()) {
            giveRigidbody();
            push(kPush);
        }
        award(score, true);
        if (AudioHandler* a = AudioHandler::instance.get())
            a->PlayTreesound(transform().position());
    }
    scheduleRemovalOnLanding(c);
}

void corn::removeRigidbody() {
    vanish();
}

}  // namespace game
