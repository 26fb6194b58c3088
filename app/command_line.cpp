/*
 * Turns the argument list into checked Options, or into an exit code with a message to print.
 * CLI11 first sorts the arguments into flags, listed choices and plain text; number, size and
 * level texts are then read by small parsers that answer with an empty optional instead of
 * throwing. Rules between options follow, and the start scene is looked up last. A bad value or
 * combination leaves through one lambda, refuse, which puts the usage under the reason. findScene,
 * sceneListText and framesToRun also serve the setup and the headless run.
 */
#include "app/command_line.hpp"

#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr int kBadArguments = 2;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower takes an unsigned char value or EOF; a plain char can be negative for
               // bytes above 127, as in UTF-8 text, which would be undefined behaviour.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole number within [low, high], written in plain digits; nothing else.
std::optional<long long> wholeNumberIn(const std::string& text, long long low, long long high) {
    long long n = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces, takes no plus sign and stops at the first character that does
    // not fit, so '12x' and '1e3' both leave p short of the end and are turned down.
    auto [p, ec] = std::from_chars(text.data(), end, n);
    // On overflow from_chars reports an error and leaves n at 0 with p at the end of the digits.
    // Without the test of ec, a --seed of thirty digits would pass as 0.
    if (text.empty() || ec != std::errc() || p != end || n < low || n > high) return std::nullopt;
    return n;
}

// A finite decimal number within [low, high].
std::optional<double> numberIn(const std::string& text, double low, double high) {
    double x = 0.0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, x);
    // from_chars also reads 'inf' and 'nan'. NaN is neither below low nor above high, so the range
    // test alone would let it through; isfinite stops it. An exponent is fine here: '1e3' is 1000.
    if (text.empty() || ec != std::errc() || p != end || !std::isfinite(x) || x < low || x > high)
        return std::nullopt;
    return x;
}

}  // namespace

// The whole text has to be one int: '12' gives 12, while '12a' and an empty text give nothing. A
// minus sign is accepted, so '-1' gives -1 and the caller has to deal with it, as windowSizeOf
// does with its lower limit.
std::optional<int> sceneNumber(const std::string& scene) {
    int n = 0;
    const char* end = scene.data() + scene.size();
    auto [p, ec] = std::from_chars(scene.data(), end, n);
    if (ec != std::errc() || p != end || scene.empty()) return std::nullopt;
    return n;
}

// Text that is entirely a number is looked up by number alone, so a scene named with digits only
// cannot be reached by that name. The result is null when nothing matches, and is good only while
// the list keeps the entry.
const engine::SceneList::Entry* findScene(const engine::SceneList& list, const std::string& s) {
    if (auto n = sceneNumber(s)) return list.find(*n);
    // The exact spelling goes first so that two names differing only in case can both be reached;
    // after that the first match in list order wins.
    if (const auto* exact = list.find(s)) return exact;
    for (const auto& e : list.entries())
        if (sameIgnoringCase(e.name, s)) return &e;
    return nullptr;
}

std::string sceneListText(const engine::SceneList& list) {
    std::string out;
    for (const auto& e : list.entries())
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", e.number, e.name);
    return out;
}

std::optional<std::pair<int, int>> windowSizeOf(const std::string& text) {
    // The split is at the first small x. '1280x720' gives 1280 and 720; '1280x720x2' fails because
    // '720x2' is not a number, and '1280X720' because it has no small x.
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = sceneNumber(text.substr(0, x));
    auto h = sceneNumber(text.substr(x + 1));
    if (!w || !h || *w < kMinWindowSide || *h < kMinWindowSide || *w > kMaxWindowSide ||
        *h > kMaxWindowSide)
        return std::nullopt;
    return std::pair{*w, *h};
}

// Also used for the journal of --record. Nothing is created or opened: the answer comes from the
// kind of path and its permissions, and the first test that fails gives the reason.
std::string screenshotProblem(const fs::path& file) {
    if (file.empty()) return "no file given";
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder";
    // A bare name such as 'shot.png' has an empty parent path, which would fail the folder test
    // below; such a file lands in the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
    // A file that is already there needs write permission of its own, besides that of the folder.
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
}

std::optional<std::pair<int, int>> levelRangeOf(const std::string& text) {
    const auto dash = text.find('-');
    // Without a dash, dash is npos and substr(0, npos) is the whole text, so '4' is read as 4 and
    // reused as the last level. '3-' and '-3' fail, since an empty half is no number.
    auto first = wholeNumberIn(text.substr(0, dash), 1, 10);
    auto last = dash == std::string::npos ? first : wholeNumberIn(text.substr(dash + 1), 1, 10);
    if (!first || !last || *first > *last) return std::nullopt;
    return std::pair{static_cast<int>(*first), static_cast<int>(*last)};
}

long long framesToRun(const Options& o) {
    if (o.frames) return *o.frames;
    const double seconds = o.seconds.value_or(10.0);
    // Rounding comes before the clamp: 10 s at 60 fps is 600 frames, while 0.001 s at 60 fps is
    // 0.06, rounds to 0 and is raised to 1. The longest run at the highest rate, 86400 s at 1000
    // fps, is exactly kMaxFrames.
    return std::clamp(std::llround(seconds * static_cast<double>(o.fps)), 1LL, kMaxFrames);
}

// args comes without the program name, which CLI11 would take for a stray argument. An exit code
// in the result means stop; the options may then be only partly filled.
ParseResult parseCommandLine(const std::vector<std::string>& args,
                             const engine::SceneList& scenes) {
    ParseResult r;
    // The flags and options below are bound by reference to o or to local texts, and the parse
    // writes straight into them. Both have to live until it has run, and a default stays in place
    // for an option that is not given.
    Options& o = r.options;
    CLI::App cli{"Stomptown: steer a giant creature through a city and wreck it.", "stomptown"};
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed frame time");
    cli.add_flag("--console", o.console,
                 "Headless: read debug console commands from standard input, one a line, each "
                 "answered on one line (tree, get, set, call, key, timescale, scene, frames, "
                 "hash, quit); frames run only when asked (in the window, F1 opens the console)");
    // Taken as text and checked below, so that the messages state the limits plainly.
    std::string scene, seconds, frames, seed, fps, dataDir, input, window, screenshot, record,
        replay;
    // The option pointers are kept for count(), which tells an option given with an empty value
    // from one left out; the text alone looks the same for both.
    auto* sceneOpt =
        cli.add_option(
               "--scene", scene,
               fmt::format(
                   "Scene to start in, by number or name (any case); the window opens on {}, "
                   "headless on {}. Scenes: {}",
                   kWindowStartScene, kHeadlessStartScene, sceneListText(scenes)))
            ->type_name("N|NAME");
    auto* secondsOpt =
        cli.add_option("--seconds", seconds,
                       fmt::format("Simulated seconds to run, {} to {} (headless; default 10)",
                                   kMinSeconds, kMaxSeconds))
            ->type_name("S");
    auto* framesOpt =
        cli.add_option(
               "--frames", frames,
               fmt::format("Frames to run, 1 to {} (headless, or in the window before it closes)",
                           kMaxFrames))
            ->type_name("N");
    // CLI11 raises a parse error when both are given, so framesToRun has no conflict to settle
    // after a parse.
    secondsOpt->excludes(framesOpt);
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source, 0 to 4294967295")
                        ->type_name("N");
    auto* dataDirOpt = cli.add_option("--data-dir", dataDir,
                                      "Folder of the saved progress (else $STOMPTOWN_DATA_DIR, "
                                      "else the XDG data folder)")
                           ->type_name("DIR");
    auto* fpsOpt =
        cli.add_option(
               "--fps", fps,
               fmt::format("Frames per simulated second, 1 to {} (headless; default 60)", kMaxFps))
            ->type_name("N");
    auto* windowOpt =
        cli.add_option("--window", window,
                       fmt::format("Window size in pixels, WxH, each {} to {} (default 1280x720; "
                                   "the window only, not with --headless)",
                                   kMinWindowSide, kMaxWindowSide))
            ->type_name("WxH");
    auto* inputOpt = cli.add_option("--input", input,
                                    "Scripted input: lines of '<seconds> axis|button <name> "
                                    "<value>'")
                         ->type_name("FILE");
    auto* recordOpt = cli.add_option("--record", record,
                                     "Write every input the run takes, frame by frame, to a "
                                     "journal that --replay plays back")
                          ->type_name("FILE");
    auto* replayOpt = cli.add_option("--replay", replay,
                                     "Play a journal back, headless or in the window, to the same "
                                     "state (its scene, seed, saved progress and input)")
                          ->type_name("FILE");
    recordOpt->excludes(replayOpt);
    cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
    auto* screenshotOpt = cli.add_option("--screenshot", screenshot,
                                         "Save the last frame as a PNG and exit (after --frames, "
                                         "default 30; the window only)")
                              ->type_name("FILE");

    // help() is called when a refusal happens, so options added after this lambda are in the usage
    // too. r is captured by reference and returned as a copy.
    auto refuse = [&](const std::string& why) {
        r.exitCode = kBadArguments;
        r.message = "stomptown: " + why + "\n\n" + cli.help();
        return r;
    };

    // Checked where the network is made (game_setup), which knows the switch.
    cli.add_option("--ads", o.ads,
                   "Ad network: house (cards about the game), off (no ads) or fail:N (the next N "
                   "loads fail)")
        ->type_name("house|off|fail:N");
    cli.add_option("--quality", o.quality, "Graphics quality level: 0 (Low), 1 (Medium), 2 (High)")
        ->check(CLI::Range(0, 2));
    cli.add_option("--render-scale", o.renderScale,
                   "Draw the 3D view at this share of the window (0.5 to 1; the interface stays "
                   "sharp); without it play lowers it while frames run long")
        ->check(CLI::Range(0.5f, 1.0f));
    std::string gl = "core";
    cli.add_option("--gl", gl,
                   "OpenGL flavour: core (desktop 3.3, the default) or es (OpenGL ES 3.0, as on "
                   "phones; the window only)")
        ->type_name("core|es")
        ->check(CLI::IsMember({"core", "es"}));
    cli.add_flag("--no-ui", o.noUi, "Draw the world without the interface (for pictures)");
    cli.add_flag("-v,--verbose", o.verbose,
                 "Show the game's working lines (debug) in the terminal too; they always go to "
                 "stomptown.log in the data folder");

    cli.add_flag("--autoplay", o.autoplay,
                 "Headless: the bot plays the challenge levels from the first screen on, one "
                 "line per level; exit 0 when it cleared them all");
    // A vector target takes several values and may be repeated, with the check made on each.
    // Doubles are not removed: naming gorilla twice puts it in the bot's plan twice.
    auto* familyOpt = cli.add_option("--family", o.autoplayFamilies,
                                     "Autoplay: the families it plays (default all three)")
                          ->type_name("dinosaur|gorilla|snake")
                          ->check(CLI::IsMember({"dinosaur", "gorilla", "snake"}));
    std::string levels, levelSeconds;
    auto* levelsOpt =
        cli.add_option("--levels", levels, "Autoplay: the levels it plays, A-B (default 1-10)")
            ->type_name("A-B");
    auto* cityOpt =
        cli.add_option("--city", o.autoplayCity, "Autoplay: the city it plays in (default first)")
            ->type_name("first|second")
            ->check(CLI::IsMember({"first", "second"}));
    auto* levelSecondsOpt =
        cli.add_option("--level-seconds", levelSeconds,
                       "Autoplay: simulated seconds one try of a level may take (default 240)")
            ->type_name("S");
    auto* triesOpt = cli.add_option("--tries", o.levelTries,
                                    "Autoplay: tries a level gets before the run stops (default 3)")
                         ->check(CLI::Range(1, 100));

    // parse() on a vector expects the last argument first and takes values off the back as it
    // goes, so '--seed 7' goes in as 7, --seed.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught ahead of the general branch,
        // or --help would end with exit code 2.
        r.exitCode = 0;
        r.message = cli.help();
        return r;
    } catch (const CLI::ParseError& e) {
        return refuse(e.what());
    }
    o.glEs = gl == "es";

    if (secondsOpt->count() > 0) {
        o.seconds = numberIn(seconds, kMinSeconds, kMaxSeconds);
        if (!o.seconds)
            return refuse(
                fmt::format("--seconds must be between {} and {}", kMinSeconds, kMaxSeconds));
    }
    if (framesOpt->count() > 0) {
        o.frames = wholeNumberIn(frames, 1, kMaxFrames);
        if (!o.frames)
            return refuse(
                fmt::format("--frames must be a whole number between 1 and {}", kMaxFrames));
    }
    if (fpsOpt->count() > 0) {
        // At least 1, as the headless runner divides by fps and takes frame numbers modulo it.
        auto n = wholeNumberIn(fps, 1, kMaxFps);
        if (!n)
            return refuse(fmt::format("--fps must be a whole number between 1 and {}", kMaxFps));
        o.fps = static_cast<int>(*n);
    }
    if (seedOpt->count() > 0) {
        // Read as long long, which holds the whole 32-bit range: 4294967296 is refused here
        // instead of wrapping to 0 in the cast.
        auto n = wholeNumberIn(seed, 0, UINT32_MAX);
        if (!n) return refuse("--seed must be a whole number between 0 and 4294967295");
        o.seed = static_cast<std::uint32_t>(*n);
    }
    if (dataDirOpt->count() > 0) {
        if (dataDir.empty()) return refuse("--data-dir needs a folder");
        o.dataDir = dataDir;
    }
    if (inputOpt->count() > 0) {
        if (input.empty()) return refuse("--input needs a file");
        o.inputScript = input;
    }
    if (windowOpt->count() > 0) {
        auto size = windowSizeOf(window);
        if (!size)
            return refuse(fmt::format("--window needs a size like 1280x720, each side {} to {}",
                                      kMinWindowSide, kMaxWindowSide));
        o.windowGiven = true;
        o.windowWidth = size->first;
        o.windowHeight = size->second;
    }
    if (screenshotOpt->count() > 0) {
        // The headless runner draws nothing to save.
        if (o.headless)
            return refuse("--screenshot needs the window; it cannot go with --headless");
        // Refused now rather than after the frames have been rendered.
        if (std::string why = screenshotProblem(screenshot); !why.empty())
            return refuse("cannot write the screenshot to '" + screenshot + "': " + why);
        o.screenshot = screenshot;
    }

    if (recordOpt->count() > 0) {
        if (std::string why = screenshotProblem(record); !why.empty())
            return refuse("cannot write the journal to '" + record + "': " + why);
        o.record = record;
    }
    if (replayOpt->count() > 0) {
        if (replay.empty()) return refuse("--replay needs a file");
        // The journal says where the run starts and what it is given.
        const std::pair<CLI::Option*, const char*> fixed[] = {
            {sceneOpt, "--scene"}, {seedOpt, "--seed"},       {inputOpt, "--input"},
            {fpsOpt, "--fps"},     {secondsOpt, "--seconds"}, {framesOpt, "--frames"}};
        // Being given at all is enough for a refusal, even with the value the journal holds, since
        // the journal is not read here.
        for (const auto& [opt, name] : fixed)
            if (opt->count() > 0)
                return refuse(std::string(name) +
                              " cannot go with --replay: the journal gives the scene, the seed, "
                              "the frames and the input");
        if (o.ads) return refuse("--ads cannot go with --replay: the journal gives the ads");
        if (o.quality)
            return refuse("--quality cannot go with --replay: the journal gives the quality");
        if (o.autoplay)
            return refuse("--autoplay cannot go with --replay: the journal gives the input");
        o.replay = replay;
    }
    if (o.console && o.autoplay) return refuse("--console and --autoplay do not go together");
    if (o.console && (o.record || o.replay))
        return refuse(
            "--console cannot go with --record or --replay: its commands change the game "
            "outside its input, which a journal holds");
    if (o.console && !o.headless)
        return refuse("--console needs --headless (in the window, F1 opens the console)");
    if (o.console && (secondsOpt->count() > 0 || framesOpt->count() > 0))
        return refuse(
            "--console runs frames when told ('frames N'); leave out --seconds and "
            "--frames");
    // Counts are added because the values cannot show that an option was used: '--tries 3' leaves
    // levelTries just as it was.
    const bool autoplayOptions = familyOpt->count() + levelsOpt->count() + cityOpt->count() +
                                     levelSecondsOpt->count() + triesOpt->count() >
                                 0;
    if (autoplayOptions && !o.autoplay)
        return refuse("--family, --levels, --city, --level-seconds and --tries go with --autoplay");
    if (o.autoplay && !o.headless) return refuse("--autoplay needs --headless");
    if (o.autoplay && (secondsOpt->count() > 0 || framesOpt->count() > 0 || inputOpt->count() > 0 ||
                       sceneOpt->count() > 0))
        return refuse(
            "--autoplay plays from the first screen until the levels are played; it "
            "takes no --scene, --seconds, --frames or --input");
    if (levelsOpt->count() > 0) {
        auto range = levelRangeOf(levels);
        if (!range) return refuse("--levels needs A-B with 1 <= A <= B <= 10, e.g. 1-10 or 4-4");
        o.firstLevel = range->first;
        o.lastLevel = range->second;
    }
    if (levelSecondsOpt->count() > 0) {
        auto s = numberIn(levelSeconds, 1.0, kMaxSeconds);
        if (!s) return refuse(fmt::format("--level-seconds must be between 1 and {}", kMaxSeconds));
        o.levelSeconds = *s;
    }

    o.sceneGiven = sceneOpt->count() > 0;
    if (o.sceneGiven && scene.empty()) return refuse("--scene needs a number or a name");
    // An autoplay run is headless but starts where the window does, because the bot plays from the
    // first screen; only a headless run without it falls back to kHeadlessStartScene.
    const std::string wanted =
        o.sceneGiven ? scene
                     : (o.headless && !o.autoplay ? kHeadlessStartScene : kWindowStartScene);
    const auto* entry = findScene(scenes, wanted);
    if (!entry)
        return refuse(fmt::format("no scene '{}' in the build list (scenes: {})", wanted,
                                  sceneListText(scenes)));
    // The list's own spelling replaces what was typed, so a number or a name in another case
    // reaches setUpGame as the exact name.
    o.scene = entry->name;
    return r;
}

}  // namespace app
