/*
 * Runs the shared break-loose sequence: the body must exist before the push, and each kind
 * supplies force, cue and extra effects through its overrides.
 */
#include "game/world/city/knocked_prop.hpp"

namespace game {

void KnockedProp::onCollisionEnter(const engine::Collision& c) {
    if (hasTag(c, "Player") && canBreak() && firstTouchThisStep(c)) {
        giveRigidbody();
        const Push p = pushOf();
        push(p.forward, p.up);
        award(score, true);
        playCue();
        brokeLoose();
    }
    scheduleRemovalOnLanding(c);
}

void KnockedProp::removeRigidbody() {
    vanish();
    removed();
}

}  // namespace game
