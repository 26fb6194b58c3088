#pragma once
// The saved-progress store of the running game, as the game's components reach it.
#include "engine/core/component.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace game {

// The store the application registered with the engine; a missing store is a set-up fault
// and throws with a message saying so.
engine::PrefsStore& prefs(const engine::Component& from);

}  // namespace game
