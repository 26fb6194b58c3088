#include "game/state/world_events.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace game {

// Logs a missing service under the caller's name and still returns null, so callers must test the
// result before raising or listening.
WorldEvents* worldEvents(const engine::Component& from) {
    WorldEvents* events = from.engine().service<WorldEvents>();
    if (!events)
        engine::log().error("{}: the engine has no WorldEvents service; nothing hears it",
                            from.name());
    return events;
}

}  // namespace game
