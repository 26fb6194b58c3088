#pragma once
// Scripted input from a text file, for headless runs: one step a line,
//
//   <seconds> axis <Name> <value>      e.g.  0.5 axis Vertical 1
//   <seconds> button <Name> <0|1>      e.g.  3   button Jump 1
//
// Blank lines and lines starting with '#' are skipped.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/input/input_script.hpp"

namespace app {

// The script, or none with `error` saying which line is wrong and why.
std::optional<engine::InputScript> readInputScript(const std::filesystem::path& file,
                                                   std::string& error);

}  // namespace app
