/*
 * Turns fuzz bytes into an argument list, parses it against a small fixed scene list and checks
 * the outcome. A parse that ends with an exit code must be help (0) or a prefixed error (2);
 * otherwise the options, and the frame count worked out from them, must be in range. The first
 * broken rule comes back as text.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "fuzz_checks.hpp"

namespace fuzz {

std::string checkCommandLine(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    // The loop ends as soon as a 25th argument is begun, so that last one stays empty and the rest
    // of the input is ignored.
    for (std::size_t i = 0; i < size && args.size() <= 24; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\0' || c == '\n')
            args.emplace_back();
        else
            args.back() += c;
    }
    // Without this, empty input would be one empty argument instead of no arguments.
    if (size == 0) args.clear();

    static const engine::SceneList scenes = [] {
        engine::SceneList l;
        l.add(0, "Startup", [](engine::Scene&) {});
        l.add(100, "DemoField", [](engine::Scene&) {});
        l.add(101, "sandbox", [](engine::Scene&) {});
        return l;
    }();
    const app::ParseResult r = app::parseCommandLine(args, scenes);
    if (r.exitCode) {
        if (*r.exitCode == 0)
            return r.message.find("Usage") != std::string::npos ? "" : "help without usage";
        if (*r.exitCode != 2) return "exit code " + std::to_string(*r.exitCode);
        if (r.message.rfind("stomptown: ", 0) != 0) return "error without our prefix: " + r.message;
        return {};
    }
    const app::Options& o = r.options;
    // NaN compares false with both limits, so only the isfinite test catches it.
    if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds < app::kMinSeconds ||
                      *o.seconds > app::kMaxSeconds))
        return "seconds out of range";
    if (o.frames && (*o.frames < 1 || *o.frames > app::kMaxFrames)) return "frames out of range";
    if (o.fps < 1 || o.fps > app::kMaxFps) return "fps out of range";
    const long long frames = app::framesToRun(o);
    if (frames < 1 || frames > app::kMaxFrames) return "frame count " + std::to_string(frames);
    if (!scenes.find(o.scene)) return "scene '" + o.scene + "' is not in the list";
    if (o.dataDir && o.dataDir->empty()) return "empty data folder accepted";
    if (o.windowWidth < 64 || o.windowHeight < 64 || o.windowWidth > 16384 ||
        o.windowHeight > 16384)
        return "window size out of range";
    return {};
}

}  // namespace fuzz
