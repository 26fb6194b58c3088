/*
 * Asks the engine once, at start, to destroy the object after `value`.
 */
#include "game/world/creature/destroy_after.hpp"

#include "engine/core/engine.hpp"

namespace game {

void DestroyAfter::start() {
    engine().destroy(gameObject(), value);
}

}  // namespace game
