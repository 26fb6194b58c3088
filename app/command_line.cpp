#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include "game/support/ad_switch.hpp"

#include <charconv>

namespace app {

namespace {

constexpr int kBadArguments = 2;

}  // namespace

std::optional<int> sceneNumber(const std::string& scene) {
    int n = 0;
    const char* end = scene.data() + scene.size();
    auto [p, ec] = std::from_chars(scene.data(), end, n);
    if (ec != std::errc() || p != end || scene.empty()) return std::nullopt;
    return n;
}

std::optional<std::pair<int, int>> windowSizeOf(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = sceneNumber(text.substr(0, x));
    auto h = sceneNumber(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) return std::nullopt;
    return std::pair{*w, *h};
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    CLI::App cli{"Stomptown: steer a giant creature through a city and wreck it.", "stomptown"};
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed frame time");
    auto* scene =
        cli.add_option("--scene", o.scene,
                       "Scene to start in: build-list number or name (the window opens on "
                       "sandbox unless given)")
            ->capture_default_str();
    auto* seconds = cli.add_option("--seconds", o.seconds, "Simulated seconds to run (headless)")
                        ->check(CLI::PositiveNumber);
    auto* frames = cli.add_option("--frames", o.frames,
                                  "Frames to run (headless, or in the window before it closes)")
                       ->check(CLI::PositiveNumber);
    seconds->excludes(frames);
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the saved progress (else $STOMPTOWN_DATA_DIR, else the XDG data "
                   "folder)");
    cli.add_option("--fps", o.fps, "Frames per simulated second (headless)")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--input", o.inputScript,
                   "Scripted input: lines of '<seconds> axis|button <name> "
                   "<value>'");
    std::string window;
    auto* windowSize =
        cli.add_option("--window", window, "Window size in pixels, WxH (default 1280x720)");
    cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
    cli.add_option("--screenshot", o.screenshot,
                   "Save the last frame as a PNG and exit (after --frames, default 30)");

    cli.add_option("--ads", o.ads,
                   "Ad network: house (cards about the game), off (no ads) or fail:N (the next N "
                   "loads fail)");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        r.exitCode = 0;
        r.message = cli.help();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exitCode = kBadArguments;
        r.message = std::string("stomptown: ") + e.what() + "\n\n" + cli.help();
        return r;
    }
    o.sceneGiven = scene->count() > 0;
    if (windowSize->count() > 0) {
        if (auto size = windowSizeOf(window)) {
            o.windowWidth = size->first;
            o.windowHeight = size->second;
        } else {
            r.exitCode = kBadArguments;
            r.message = "stomptown: --window needs a size like 1280x720\n\n" + cli.help();
            return r;
        }
    }
    if (std::string why; o.ads && !game::parseAdSwitch(*o.ads, why)) {
        r.exitCode = kBadArguments;
        r.message = "stomptown: --ads: " + why + "\n\n" + cli.help();
        return r;
    }
    if (o.scene.empty()) {
        r.exitCode = kBadArguments;
        r.message = "stomptown: --scene needs a number or a name\n\n" + cli.help();
    }
    return r;
}

}  // namespace app
