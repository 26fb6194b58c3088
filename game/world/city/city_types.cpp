#include "game/world/city/city_types.hpp"

#include "game/world/city/level_sounds.hpp"

namespace game {

void registerCityTypes(engine::TypeRegistry& r) {
    r.add<LevelSounds>("AudioHandler");
}

}  // namespace game
