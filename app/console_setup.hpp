#pragma once
// What the debug console knows of this game, in a window or headless: the saved keys it may
// touch and how to hash the state.
#include <optional>
#include <string>
#include <vector>

#include "engine/console/console.hpp"

namespace app {

// Every key of the saved progress: the fixed ones and the per-creature ones.
std::vector<std::string> savedKeyNames();

// `frameTime`: the headless runner's, for `frames N`; unset in the window.
engine::ConsoleSettings consoleSettings(std::optional<float> frameTime);

}  // namespace app
