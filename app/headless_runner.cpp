/*
 * Runs the game without a window, in one of three ways chosen after setUpGame: console commands
 * from a stream, the autoplay bot, or a counted loop of frames that can also replay a journal. The
 * last two share one order around RunJournal: prepare before the engine exists, beforeStartScene,
 * the scene's build, afterStartScene, noteFrame ahead of each engine.frame, and finish, whose
 * result is the exit code. Setup failures return early with their own code.
 */
#include "app/headless_runner.hpp"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "app/console_setup.hpp"
#include "app/game_setup.hpp"
#include "app/input_file.hpp"
#include "app/journal_run.hpp"
#include "app/scene_trail.hpp"
#include "bot/autoplay.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_registry.hpp"
#include "game/state/level_state.hpp"
#include "game/state/wallet.hpp"

namespace app {

namespace {

// The bot plays on a full-HD screen, the interface's own reference size.
constexpr int kBotScreenWidth = 1920, kBotScreenHeight = 1080;

bot::AutoplayPlan planOf(const Options& o) {
    bot::AutoplayPlan plan;
    // An empty list keeps the families a new plan starts with. Otherwise they are replaced, and a
    // name other than gorilla or snake counts as dinosaur, which relies on the parser having
    // checked it.
    if (!o.autoplayFamilies.empty()) {
        plan.families.clear();
        for (const std::string& f : o.autoplayFamilies)
            plan.families.push_back(f == "gorilla" ? bot::Family::Gorilla
                                    : f == "snake" ? bot::Family::Snake
                                                   : bot::Family::Dinosaur);
    }
    plan.firstLevel = o.firstLevel;
    plan.lastLevel = o.lastLevel;
    plan.city = o.autoplayCity == "second" ? bot::City::Second : bot::City::First;
    plan.levelSeconds = o.levelSeconds;
    plan.tries = o.levelTries;
    return plan;
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    return usage.ru_maxrss / 1024;
}

// One answer per command line, flushed at once so that a program at the other end of a pipe
// can wait for it.
int runConsole(engine::Engine& engine, const Options& o, std::istream& in, std::ostream& out) {
    engine::Console console(engine, consoleSettings(1.0f / static_cast<float>(o.fps)));
    // quitAsked comes first, so after a quit no further line is waited for; the end of the input
    // also ends the loop.
    for (std::string line; !console.quitAsked() && std::getline(in, line);) {
        const std::string answer = console.run(line);
        if (!answer.empty()) out << answer << std::endl;
    }
    return 0;
}

// The bot's run, its input kept in the journal when one is recorded.
int playAutoplay(engine::Engine& engine, const Options& o, RunJournal& journal, std::ostream& out,
                 std::ostream& err) {
    engine.require<engine::UiRegistry>().setScreenSize(kBotScreenWidth, kBotScreenHeight);
    engine.require<engine::UiInput>().setScreenSize(kBotScreenWidth, kBotScreenHeight);
    const auto* wallet = &engine.require<game::Wallet>();
    bot::Autoplay player(engine, planOf(o), out, [wallet] { return wallet->balance(); });
    const float dt = 1.0f / static_cast<float>(o.fps);
    // Every try of every level and the menus between them, with room to spare: a run that
    // outlasts it has hung.
    const long long levels =
        static_cast<long long>(planOf(o).families.size()) * (o.lastLevel - o.firstLevel + 1);
    // Snake alone on levels 1-2 with the defaults gives 2 * (240 * 3 + 2 * menuSeconds), that is
    // 1440 s and four menu times. planOf leaves menuSeconds alone, so a fresh plan has the right
    // value.
    const double limit = static_cast<double>(levels) *
                         (o.levelSeconds * o.levelTries + 2.0 * bot::AutoplayPlan{}.menuSeconds);
    const auto began = std::chrono::steady_clock::now();
    while (!player.finished() && player.simulatedSeconds() < limit) {
        // The bot acts before the frame is noted and run, so its input belongs to the frame that
        // follows.
        player.step(dt);
        journal.noteFrame(dt);
        engine.frame(dt);
    }
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    player.summary(real);
    out << fmt::format("autoplay: peak memory {} MB\n", peakMegabytes());
    if (!player.finished()) err << "stomptown: autoplay ran out of time\n";
    // Running out of time gives no code of its own; the bot's success decides between 0 and 1, and
    // finish has the last word.
    return journal.finish(engine, player.succeeded() ? 0 : 1, out, err);
}

}  // namespace

int runAutoplay(engine::Engine& engine, const Options& o, std::ostream& out, std::ostream& err) {
    // The shared loop calls the journal in each frame, so a run without one hands it a journal
    // that was never prepared.
    RunJournal none;
    return playAutoplay(engine, o, none, out, err);
}

int runHeadless(const Options& o, std::ostream& out, std::ostream& err) {
    return runHeadless(o, std::cin, out, err);
}

int runHeadless(const Options& given, std::istream& in, std::ostream& out, std::ostream& err) {
    // Before the engine: a replay's scratch folder goes once the store in it has closed.
    RunJournal journal;
    // prepare is given this copy and the caller's options stay as they were; the code below must
    // read o, not given.
    Options o = given;
    if (auto refused = journal.prepare(o, err)) return *refused;
    engine::Engine engine;
    GameSetup setup;
    const std::string scene = o.scene.empty() ? kHeadlessStartScene : o.scene;
    if (auto failed = setUpGame(engine, o, scene, setup, err)) return *failed;
    const engine::SceneList::Entry* start = setup.startScene;
    const std::uint32_t seed = setup.seed;
    // Returns before the progress lines below, so a program reading out gets only the answers. The
    // journal steps are left out, as the parser refuses --console with --record or --replay.
    if (o.console) {
        if (!loadStartScene(engine, *start, err)) return 1;
        if (!startInputScript(engine, o, err)) return 2;
        return runConsole(engine, o, in, out);
    }
    out << "saved progress: " << engine.require<engine::PrefsStore>().file().string() << "\n";

    if (o.autoplay) {
        journal.beforeStartScene(engine);
        if (!loadStartScene(engine, *start, err)) return 1;
        if (auto failed = journal.afterStartScene(engine, o, setup, err)) return *failed;
        return playAutoplay(engine, o, journal, out, err);
    }

    const long long frames =
        journal.replaying() ? static_cast<long long>(journal.replayFrames()) : framesToRun(o);
    const float dt = 1.0f / static_cast<float>(o.fps);

    const auto began = std::chrono::steady_clock::now();
    journal.beforeStartScene(engine);
    if (!loadStartScene(engine, *start, err)) return 1;
    const double built =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    out << fmt::format("scene {} built in {:.1f} ms\n", engine.activeScene().name(),
                       built * 1000.0);
    if (auto failed = journal.afterStartScene(engine, o, setup, err)) return *failed;
    if (!startInputScript(engine, o, err)) return 2;
    SceneTrail scenes(engine.activeScene().name());
    double simulated = 0.0;
    for (long long f = 1; f <= frames; ++f) {
        // A replay's frames take their recorded seconds; status lines come once a second.
        const double before = simulated;
        float seconds = dt;
        if (journal.replaying()) {
            const auto recorded = journal.nextReplayFrame();
            if (!recorded) break;
            seconds = *recorded;
        }
        journal.noteFrame(seconds);
        engine.frame(seconds);
        simulated += seconds;
        const std::string& now = engine.activeScene().name();
        scenes.note(now);
        // A replay's frames can vary in length, so a line is due when the sum passes a whole
        // second: 0.98 to 1.01 prints, 1.01 to 1.03 does not. At a fixed rate the frame number is
        // enough: 60, 120 and so on at 60 fps.
        if (journal.replaying() ? std::floor(simulated) > std::floor(before) : f % o.fps == 0) {
            std::size_t objects = 0;
            // Counts the objects of the loaded scenes together, not just those of the active one
            // named in the line.
            for (engine::Scene* s : engine.loadedScenes()) objects += s->objects().size();
            out << fmt::format(
                "[{:6.2f} s] frame {:>6}  scene {:<12} objects {:>5}  calls {:>3}  "
                "sequences {:>3}  time scale {:.2f}\n",
                journal.replaying() ? simulated : static_cast<double>(f) / o.fps,
                engine.frameCount(), now, objects, engine.delayedCalls().pending(),
                engine.sequences().waiting(), engine.timeScale());
        }
    }
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // A fixed-rate run prints frames over fps rather than the sum, in which float steps build up
    // rounding error.
    if (journal.replaying())
        out << fmt::format(
            "done: {} frames replayed, {:.2f} simulated s, in {:.3f} s real; seed {}; scenes: {}\n",
            frames, simulated, real, seed, scenes.text());
    else
        out << fmt::format(
            "done: {} frames, {:.2f} simulated s at {} fps, in {:.3f} s real; seed {}; scenes: "
            "{}\n",
            frames, static_cast<double>(frames) / o.fps, o.fps, real, seed, scenes.text());
    out << fmt::format("level score: {:g}\n",
                       static_cast<double>(engine.require<game::LevelState>().score()));
    return journal.finish(engine, 0, out, err);
}

}  // namespace app
