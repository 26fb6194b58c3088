#pragma once
// What every run of the game does before its first frame, in a window or headless: the build
// list, the engine services, the saved progress and the random seed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.hpp"
#include "engine/core/engine.hpp"

namespace app {

// In the data folder: every log line from debug up.
inline constexpr const char* kLogFileName = "stomptown.log";

struct GameSetup {
    const engine::SceneList::Entry* startScene = nullptr;
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
};

// Fills `engine` for a run starting in `sceneName`. On failure it prints why and returns the
// exit code: 2 for an unknown scene (with the list of scenes) or ad switch, 1 when saved progress
// cannot be kept.
std::optional<int> setUpGame(engine::Engine& engine, const Options& options,
                             const std::string& sceneName, GameSetup& setup, std::ostream& err);

// Builds the start scene at once; false, with why on `err`, when it failed to build.
bool loadStartScene(engine::Engine& engine, const engine::SceneList::Entry& start,
                    std::ostream& err);

}  // namespace app
