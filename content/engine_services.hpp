#pragma once
// Adds every engine service the game's scenes use, once per engine, at start-up (the
// application, the headless runner and the tests that build real scenes all call this).
#include "engine/core/engine.hpp"

namespace content {

void installEngineServices(engine::Engine& engine);

}  // namespace content
