/*
 * Looks up the engine's LevelEvents service for a component; without one it logs an error and
 * returns null, which callers must test for.
 */
#include "game/state/level_events.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace game {

LevelEvents* levelEvents(const engine::Component& from) {
    LevelEvents* events = from.engine().service<LevelEvents>();
    if (!events)
        engine::log().error("{}: the engine has no LevelEvents service; no screen hears it",
                            from.name());
    return events;
}

}  // namespace game
