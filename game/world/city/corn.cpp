/*
 * Breaks a stalk loose without shutting out later touches: body and push depend on it still
 * standing, score and cue do not.
 */
#include "game/world/city/corn.hpp"

namespace game {

void corn::onCollisionEnter(const engine::Collision& c) {
    if ((hasTag(c, "Player") || hasTag(c, "Female")) && firstTouchThisStep(c)) {
        if (!rigidbody()) {
            giveRigidbody();
            push(kPush);
        }
        award(score, true);
        playSource(&LevelSounds::Treesoundsource);
    }
    scheduleRemovalOnLanding(c);
}

void corn::removeRigidbody() {
    vanish();
}

}  // namespace game
