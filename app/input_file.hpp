#pragma once
// Scripted input from a text file, for headless runs: one step a line,
//
//   <seconds> axis <Name> <value>      e.g.  0.5 axis Vertical 1
//   <seconds> button <Name> <0|1>      e.g.  3   button Jump 1
//
// Blank lines and lines starting with '#' are skipped. Names are those the game reads
// (axes Horizontal and Vertical, -1 to 1; buttons such as Jump, Fire, Submit, Cancel, 0 or 1).
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.hpp"
#include "engine/input/input_script.hpp"

namespace engine {
class Engine;
}

namespace app {

// The script, or none with `error` saying which line is wrong and why.
std::optional<engine::InputScript> readInputScript(const std::filesystem::path& file,
                                                   std::string& error);

// Reads the --input script, if one was given, and plays it from the next frame. False (with the
// reason on `err`) when it cannot be read.
bool startInputScript(engine::Engine& engine, const Options& options, std::ostream& err);

}  // namespace app
