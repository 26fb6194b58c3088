#pragma once
// Runs the game in a window: the same engine set-up as the headless runner, handed to the
// window client's loop.
#include <ostream>

#include "app/command_line.hpp"

namespace app {

// Returns the process exit code: 0 when the window closed or the frames ran, 1 without a
// display, a font or saved progress, 2 for an unknown scene.
int runWindow(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
