/*
 * Turns a struck car into its wreck within one collision: score, sound and wreck all use the car
 * while it is active, and its deactivation comes last.
 */
#include "game/world/city/parked_car.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/platform.hpp"

namespace game {

void ParkedCar::start() {
    // The setting belongs to the platform and not to this car, so a single car in a level changes
    // it for everything drawn.
    if (auto* platform = engine().service<engine::Platform>()) platform->quality().setVSyncCount(0);
}

void ParkedCar::onCollisionEnter(const engine::Collision& c) {
    if ((hasTag(c, "Head") || hasTag(c, "Player")) && !rigidbody() && firstTouchThisStep(c)) {
        giveRigidbody();
        push(kPush);
        award(score, false);
        playSource(&LevelSounds::CarsoundSource);
        if (ExplodedCar)
            engine().instantiate(ExplodedCar, transform().position(), transform().rotation());
        gameObject().setActive(false);
    }
    scheduleRemovalOnLanding(c);
}

void ParkedCar::removeRigidbody() {
    vanish();
}

}  // namespace game
