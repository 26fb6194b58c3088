/*
 * Registers AudioHandler under the name scene files use for it.
 */
#include "game/city/city_types.hpp"

#include "game/city/audio_handler.hpp"

namespace game {

void registerCityTypes(engine::TypeRegistry& r) {
    r.add<AudioHandler>("AudioHandler");
}

}  // namespace game
