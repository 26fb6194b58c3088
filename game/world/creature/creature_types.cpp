#include "game/world/creature/creature_types.hpp"

#include "game/world/creature/camera_follow.hpp"
#include "game/world/creature/hold_button.hpp"

namespace game {

void registerCreatureTypes(engine::TypeRegistry& r) {
    r.add<CameraFollow>("CameraFollow");
    r.add<HoldButton>("MyButton");
}

}  // namespace game
