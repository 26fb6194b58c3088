/*
 * Registers the handler, building and floating score components under the names scenes use for
 * them; changing a string breaks scenes that contain it.
 */
#include "game/city/city_types.hpp"

#include "game/city/audio_handler.hpp"
#include "game/city/building.hpp"
#include "game/city/floating_point.hpp"
#include "game/city/floating_text.hpp"

namespace game {

void registerCityTypes(engine::TypeRegistry& r) {
    r.add<AudioHandler>("AudioHandler");
    r.add<Building>("Building");
    r.add<FloatingPoint>("FloatingPoint");
    r.add<FloatingText>("FloatingText");
}

}  // namespace game
