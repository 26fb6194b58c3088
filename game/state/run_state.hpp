#pragma once
// Adds the run's services (Session, Wallet, LevelState) to an engine at start-up; those it
// already has stay as they are.
#include "engine/core/engine.hpp"

namespace game {

void installRunState(engine::Engine& engine);

}  // namespace game
