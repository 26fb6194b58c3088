/*
 * Turns the first strike by the creature into a score, a crash sound and a wreck in the car's
 * place.
 */
#include "game/city/cars.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"

namespace game {

void Cars::start() {
    if (auto* platform = engine().service<engine::Platform>()) platform->quality().setVSyncCount(0);
}

void Cars::onCollisionEnter(const engine::Collision& c) {
    // The body given below marks the car as struck, so later touches cannot score again.
    if ((hasTag(c, "Head") || hasTag(c, "Player")) && !rigidbody() && firstTouchThisStep(c)) {
        giveRigidbody();
        push(kPush);
        award(score, false);
        playSource(&AudioHandler::CarsoundSource);
        if (ExplodedCar)
            engine().instantiate(ExplodedCar, transform().position(), transform().rotation());
        // Comes last, once the wreck has taken the car's position and rotation.
        gameObject().setActive(false);
    }
    scheduleRemovalOnLanding(c);
}

void Cars::removeRigidbody() {
    vanish();
}

}  // namespace game
