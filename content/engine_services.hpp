#pragma once
// Adds every engine service the game's scenes use, once per engine, at start-up (the
// application, the headless runner and the tests that build real scenes all call this).
#include "engine/core/engine.hpp"
#include "game/screens/ads/ad_switch.hpp"

namespace content {

// The ad service gets the house network as the build's switch sets it, unless it has one.
void installEngineServices(engine::Engine& engine);

// Gives the ad service the house network with this switch (the command line's choice).
void installAdNetwork(engine::Engine& engine, const game::AdSwitch& setting);

}  // namespace content
