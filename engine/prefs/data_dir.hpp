#pragma once
// Where saved progress lives on this machine.
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/prefs/prefs_store.hpp"

namespace engine {

// Looks up an environment variable; returns null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// The first of: the folder given on the command line (an empty one counts as not given);
// $STOMPTOWN_DATA_DIR if set and non-empty; $XDG_DATA_HOME/stomptown if XDG_DATA_HOME is set,
// non-empty and absolute; $HOME/.local/share/stomptown. Throws PrefsError when none applies
// because HOME is not set either. Reads the process environment.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLine);

// The same, reading variables through the given lookup instead of the process environment.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& commandLine,
                                     const EnvLookup& getenv);

}  // namespace engine
