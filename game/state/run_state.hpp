#pragma once
// Adds the run's services (Session, Wallet, LevelState) to an engine, once, at start-up.
#include "engine/core/engine.hpp"

namespace game {

void installRunState(engine::Engine& engine);

}  // namespace game
