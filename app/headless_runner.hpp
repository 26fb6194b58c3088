#pragma once
// Runs the game without a window at a fixed frame time: one status line per simulated second,
// a summary at the end; or, with --console, the debug console's commands one line at a time.
#include <istream>
#include <ostream>

#include "app/command_line.hpp"

namespace app {

// Returns the process exit code: 0 after a full run, 2 for an unknown scene, 1 when saved
// progress cannot be kept.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);
// With --console the commands come from `in` (standard input above).
int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
