/*
 * Resets the statics by handing over to the engine's registry.
 */
#include "static_state.hpp"

#include "engine/core/static_reset.hpp"

namespace game::test {

void resetStatics() {
    engine::StaticReset::resetAll();
}

}  // namespace game::test
