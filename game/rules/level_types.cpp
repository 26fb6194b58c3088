/*
 * Ties the names written in scene files to component classes. The three holders' names differ from
 * their classes, so changing a string here breaks the scenes that use it.
 */
#include "game/rules/level_types.hpp"

#include "game/rules/fall_rescue.hpp"
#include "game/rules/family_level_content.hpp"
#include "game/rules/mission_beacon.hpp"
#include "game/rules/mission_targets.hpp"

namespace game {

void registerMissionsTypes(engine::TypeRegistry& r) {
    r.add<DinosaurLevelContent>("ScriptHolder");
    r.add<GorillaLevelContent>("ScriptHolder_Two");
    r.add<SnakeLevelContent>("ScriptHolder_Three");
    r.add<FallRescue>("FallRescue");
    r.add<MissionTargetBus>("MissionTargetBus");
    r.add<MissionTargetBuilding>("MissionTargetBuilding");
    r.add<MissionBeacon>("MissionBeacon");
}

}  // namespace game
