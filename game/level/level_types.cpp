/*
 * Registers the level and mission component types with the engine's type registry, each under a
 * string name.
 */
#include "game/level/level_types.hpp"

#include "game/level/completion_camera.hpp"
#include "game/level/controls_card.hpp"
#include "game/level/failure_line.hpp"
#include "game/level/fall_rescue.hpp"
#include "game/level/family_level_content.hpp"
#include "game/level/level_goals.hpp"
#include "game/level/level_screen.hpp"
#include "game/level/mission_briefing.hpp"
#include "game/level/objective_finder.hpp"

namespace game {

void registerMissionsTypes(engine::TypeRegistry& r) {
    // The string is the lookup key and may differ from the class name: LevelScreen is registered
    // as "Game_Dailogue". Renaming a class leaves its key intact, while changing a key breaks
    // whatever looks the type up by it.
    r.add<LevelScreen>("Game_Dailogue");
    r.add<MissionBriefing>("StatementHandler");
    r.add<ControlsCard>("ControlsCard");
    r.add<ObjectiveFinder>("ObjectiveFinder");
    r.add<FailureLine>("FailureLine");
    r.add<DinosaurLevelContent>("ScriptHolder");
    r.add<GorillaLevelContent>("ScriptHolder_Two");
    r.add<SnakeLevelContent>("ScriptHolder_Three");
    r.add<LevelGoals>("GameHandler");
    r.add<CompletionCamera>("rotateCamera");
    r.add<FallRescue>("FallRescue");
}

}  // namespace game
