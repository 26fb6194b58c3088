#pragma once
// Runs the game without a window at a fixed frame time: one status line per simulated second,
// a summary at the end; or, with --console, the debug console's commands one line at a time.
#include <istream>
#include <ostream>

#include "app/command_line.hpp"

namespace engine {
class Engine;
}

namespace app {

// Returns the process exit code: 0 after a full run, 2 for an unknown scene, 1 when saved
// progress cannot be kept.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);
// With --console the commands come from `in` (standard input above).
int runHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

// The autoplay bot on a set-up engine whose start scene is built: 0 when it cleared every level
// asked for, else 1 (the first level that failed is named).
int runAutoplay(engine::Engine& engine, const Options& options, std::ostream& out,
                std::ostream& err);

}  // namespace app
