/*
 * Ties four component classes to the names scene files use; the names are separate from the
 * classes, so "FloatingPoint" creates a ScorePopups.
 */
#include "game/world/city/city_types.hpp"

#include "game/world/city/building.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/city/score_popup.hpp"
#include "game/world/city/score_popups.hpp"

namespace game {

void registerCityTypes(engine::TypeRegistry& r) {
    r.add<LevelSounds>("AudioHandler");
    r.add<Building>("Building");
    r.add<ScorePopups>("FloatingPoint");
    r.add<ScorePopup>("FloatingText");
}

}  // namespace game
