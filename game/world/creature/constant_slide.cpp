/*
 * Multiplying by the frame time keeps the speed independent of the frame rate.
 */
#include "game/world/creature/constant_slide.hpp"

#include "engine/core/engine.hpp"

namespace game {

void Movement::update() {
    transform().setPosition(transform().position() + movementVector * engine().deltaTime());
}

}  // namespace game
