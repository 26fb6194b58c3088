/*
 * Binds the in-level components to the type names that scene files use. Several differ from the
 * class, such as GameHandler for LevelGoals, so a renamed class must keep its string here or
 * scenes no longer find it.
 */
#include "game/screens/hud/hud_types.hpp"

#include "game/screens/hud/completion_camera.hpp"
#include "game/screens/hud/controls_card.hpp"
#include "game/screens/hud/failure_line.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/screens/hud/mission_briefing.hpp"
#include "game/screens/hud/objective_finder.hpp"

namespace game {

void registerHudTypes(engine::TypeRegistry& r) {
    r.add<LevelScreen>("Game_Dailogue");
    r.add<MissionBriefing>("StatementHandler");
    r.add<ControlsCard>("ControlsCard");
    r.add<ObjectiveFinder>("ObjectiveFinder");
    r.add<FailureLine>("FailureLine");
    r.add<LevelGoals>("GameHandler");
    r.add<CompletionCamera>("rotateCamera");
}

}  // namespace game
