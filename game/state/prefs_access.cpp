/*
 * Looks the store up in the engine at each call, caching nothing.
 */
#include "game/state/prefs_access.hpp"

#include "engine/core/engine.hpp"

namespace game {

engine::PrefsStore& prefs(const engine::Component& from) {
    return from.engine().require<engine::PrefsStore>();
}

}  // namespace game
