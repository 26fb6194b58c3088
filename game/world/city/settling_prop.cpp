/*
 * The player's touch gives a bodiless prop a body and a push; every collision also goes to
 * scheduleRemovalOnLanding().
 */
#include "game/world/city/settling_prop.hpp"

namespace game {

void SettlingProp::onCollisionEnter(const engine::Collision& c) {
    if (hasTag(c, "Player") && !rigidbody() && firstTouchThisStep(c)) {
        giveRigidbody();
        push(kPush);
    }
    scheduleRemovalOnLanding(c);
}

void SettlingProp::removeRigidbody() {
    settle();
}

}  // namespace game
