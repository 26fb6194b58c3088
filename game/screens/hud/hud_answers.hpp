#pragma once
// What the screens answer of the world's questions for the whole run: where the patrol alert's
// arrow goes on the screen. Added at start-up after the world's rules.
#include "engine/core/engine.hpp"

namespace game {

class WorldEvents;

// Adds the WorldEvents service and its rules if the engine has none yet, then the screens'
// answers, once per engine.
WorldEvents& installHudAnswers(engine::Engine& engine);

}  // namespace game
