#pragma once
// The game's command line. Every value is checked against plain limits before anything runs.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.hpp"

namespace app {

// The scene each kind of run opens when --scene is not given: the window the start-up scene
// (splash, privacy prompt, then the main menu), the headless runner the engine demo.
inline constexpr const char* kWindowStartScene = "StartScreens";
inline constexpr const char* kHeadlessStartScene = "Startup";

// The limits, as the error messages state them.
inline constexpr double kMinSeconds = 0.001;
inline constexpr double kMaxSeconds = 86400.0;
inline constexpr int kMaxFps = 1000;
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 16384;
// A day of frames at the highest rate.
inline constexpr long long kMaxFrames = 86400LL * kMaxFps;

struct Options {
    bool headless = false;
    // The build-list number or name of the scene to start in (after parsing: the name as the
    // list spells it). Empty: the run's own start scene.
    std::string scene;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    int fps = 60;
    // Scripted input (see input_file.hpp).
    std::optional<std::filesystem::path> inputScript;
    // Journals (see journal_run.hpp): write every input the run takes, or play one back.
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    bool sceneGiven = false;
    // The window client.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowGiven = false;
    bool fullscreen = false;
    // The OpenGL flavour: the desktop's core profile 3.3, or OpenGL ES 3.0 as on phones.
    bool glEs = false;
    std::optional<std::filesystem::path> screenshot;
    // The ad network switch ("house", "off", "fail:N"); the build's setting unless given.
    std::optional<std::string> ads;
    // Graphics quality level to start at (0 is the lowest), else the preset's default.
    std::optional<int> quality;
    // The 3D view at this share of the window's size (0.5 to 1), else adapted in play.
    std::optional<float> renderScale;
    // Draw the scene without the interface (pictures of the world).
    bool noUi = false;
    // The terminal shows the debug lines too (they always go to the log file).
    bool verbose = false;
    // Headless: commands from standard input, one a line, each answered on one line; frames
    // run only when a command asks.
    bool console = false;
    // The autoplay bot (headless): the families (all three when empty), the levels and the city
    // it plays, the simulated seconds a try of a level may take and the tries a level gets.
    bool autoplay = false;
    std::vector<std::string> autoplayFamilies;
    int firstLevel = 1, lastLevel = 10;
    std::string autoplayCity = "first";
    double levelSeconds = 240.0;
    int levelTries = 3;
};

struct ParseResult {
    // Set when the program should stop at once with this exit code (help: 0, bad input: 2).
    std::optional<int> exitCode;
    // What to print (usage, or the error and the usage).
    std::string message;
    Options options;
};

// `scenes` is the build list: --help shows it and --scene must name one of its scenes.
ParseResult parseCommandLine(const std::vector<std::string>& args, const engine::SceneList& scenes);

// Frames a headless run lasts: --frames, else --seconds (10 unless given) at --fps, at least
// one. Within kMaxFrames for any options that parsed.
long long framesToRun(const Options& options);

// "A-B" (or one level "A") as the first and last challenge level, each 1 to 10, A <= B.
std::optional<std::pair<int, int>> levelRangeOf(const std::string& text);

// "WxH" as a width and a height in pixels (each kMinWindowSide to kMaxWindowSide).
std::optional<std::pair<int, int>> windowSizeOf(const std::string& text);

// The scene option as a build-list number, if it is one.
std::optional<int> sceneNumber(const std::string& scene);

// The scene named by a build-list number or by a name, without regard to case.
const engine::SceneList::Entry* findScene(const engine::SceneList& list, const std::string& scene);

// "0 Startup, 100 DemoField, ...".
std::string sceneListText(const engine::SceneList& list);

// Why a screenshot cannot be written to `file` (empty when it can), checked without writing.
std::string screenshotProblem(const std::filesystem::path& file);

}  // namespace app
