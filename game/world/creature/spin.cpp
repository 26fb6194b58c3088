/*
 * Turns the object by speed times frame time, so 90 degrees a second at 0.02 seconds gives 1.8;
 * chosen axes turn in the order x, y, z.
 */
#include "game/world/creature/spin.hpp"

#include "engine/core/engine.hpp"

namespace game {

void Spin::update() {
    const float degrees = speed * engine().deltaTime();
    if (x) transform().rotate(engine::kRight, degrees, engine::Space::Self);
    if (y) transform().rotate(engine::kUp, degrees, engine::Space::Self);
    if (z) transform().rotate(engine::kForward, degrees, engine::Space::Self);
}

}  // namespace game
