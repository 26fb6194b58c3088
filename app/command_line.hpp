#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    // A build-list number or a scene name.
    std::string scene = "0";
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    int fps = 60;
    // Scripted input (see input_file.hpp).
    std::optional<std::filesystem::path> inputScript;
    // Whether --scene was given: the window opens on the sandbox otherwise.
    bool sceneGiven = false;
    // The window client.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshot;
    // The ad network switch ("house", "off", "fail:N"); the build's setting unless given.
    std::optional<std::string> ads;
};

struct ParseResult {
    // Set when the program should stop at once with this exit code (help: 0, bad input: 2).
    std::optional<int> exitCode;
    // What to print (usage, or the error and the usage).
    std::string message;
    Options options;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);

// "WxH" as a width and a height in pixels (each 64 to 16384).
std::optional<std::pair<int, int>> windowSizeOf(const std::string& text);

// The scene option as a build-list number, if it is one.
std::optional<int> sceneNumber(const std::string& scene);

}  // namespace app
