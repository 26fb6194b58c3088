/*
 * Adds two component types to the registry it is handed; the strings are the names scene files
 * must use.
 */
#include "game/creature/creature_types.hpp"

#include "game/creature/camera_follow.hpp"
#include "game/creature/my_button.hpp"

namespace game {

void registerCreatureTypes(engine::TypeRegistry& r) {
    r.add<CameraFollow>("CameraFollow");
    r.add<MyButton>("MyButton");
}

}  // namespace game
