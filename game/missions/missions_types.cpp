/*
 * Registers the mission components with the engine's type registry, each under a text name.
 */
#include "game/missions/missions_types.hpp"

#include "game/missions/controls_card.hpp"
#include "game/missions/failure_line.hpp"
#include "game/missions/game_dailogue.hpp"
#include "game/missions/game_handler.hpp"
#include "game/missions/objective_finder.hpp"
#include "game/missions/rotate_camera.hpp"
#include "game/missions/script_holder.hpp"
#include "game/missions/statement_handler.hpp"

namespace game {

// The names are plain strings, independent of the C++ identifiers: renaming a class does not
// change the name it is registered under, and a new component type needs its own line here.
void registerMissionsTypes(engine::TypeRegistry& r) {
    r.add<Game_Dailogue>("Game_Dailogue");
    r.add<StatementHandler>("StatementHandler");
    r.add<ControlsCard>("ControlsCard");
    r.add<ObjectiveFinder>("ObjectiveFinder");
    r.add<FailureLine>("FailureLine");
    r.add<ScriptHolder>("ScriptHolder");
    r.add<ScriptHolder_Two>("ScriptHolder_Two");
    r.add<ScriptHolder_Three>("ScriptHolder_Three");
    r.add<GameHandler>("GameHandler");
    r.add<rotateCamera>("rotateCamera");
}

}  // namespace game
