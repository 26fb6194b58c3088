/*
 * Ties each component class to the name it is looked up by. Some names differ from the class, such
 * as "MyButton" for HoldButton, so renaming a class must leave its string alone.
 */
#include "game/world/creature/creature_types.hpp"

#include "game/world/creature/camera_follow.hpp"
#include "game/world/creature/creature_controller.hpp"
#include "game/world/creature/creature_input.hpp"
#include "game/world/creature/hold_button.hpp"
#include "game/world/creature/slide_past.hpp"

namespace game {

void registerCreatureTypes(engine::TypeRegistry& r) {
    r.add<CameraFollow>("CameraFollow");
    r.add<HoldButton>("MyButton");
    r.add<CreatureController>("DinoController");
    r.add<CreatureInput>("DinoInput");
    r.add<SlidePast>("SlidePast");
}

}  // namespace game
