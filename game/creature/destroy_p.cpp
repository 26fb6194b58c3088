/*
 * Hands its own object to the engine's delayed destroy, with value as the delay.
 */
#include "game/creature/destroy_p.hpp"

#include "engine/core/engine.hpp"

namespace game {

void DestroyP::start() {
    engine().destroy(gameObject(), value);
}

}  // namespace game
