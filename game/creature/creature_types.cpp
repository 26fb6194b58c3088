/*
 * Adds the creature components to the type registry, each under a string equal to its class name,
 * so the registry knows them by that name.
 */
#include "game/creature/creature_types.hpp"

#include "game/creature/camera_follow.hpp"
#include "game/creature/dino_controller.hpp"
#include "game/creature/dino_input.hpp"
#include "game/creature/my_button.hpp"
#include "game/creature/slide_past.hpp"

namespace game {

void registerCreatureTypes(engine::TypeRegistry& r) {
    r.add<CameraFollow>("CameraFollow");
    r.add<MyButton>("MyButton");
    r.add<DinoController>("DinoController");
    r.add<DinoInput>("DinoInput");
    r.add<SlidePast>("SlidePast");
}

}  // namespace game
