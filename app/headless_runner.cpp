#include "app/headless_runner.hpp"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "app/game_setup.hpp"
#include "app/input_file.hpp"
#include "app/journal_run.hpp"
#include "app/scene_trail.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/level_state.hpp"

namespace app {

int runHeadless(const Options& given, std::ostream& out, std::ostream& err) {
    // Before the engine: a replay's scratch folder goes once the store in it has closed.
    RunJournal journal;
    Options o = given;
    if (auto refused = journal.prepare(o, err)) return *refused;
    engine::Engine engine;
    GameSetup setup;
    const std::string scene = o.scene.empty() ? kHeadlessStartScene : o.scene;
    if (auto failed = setUpGame(engine, o, scene, setup, err)) return *failed;
    const engine::SceneList::Entry* start = setup.startScene;
    const std::uint32_t seed = setup.seed;
    out << "saved progress: " << engine.require<engine::PrefsStore>().file().string() << "\n";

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
        if (journal.replaying() ? std::floor(simulated) > std::floor(before) : f % o.fps == 0) {
            std::size_t objects = 0;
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
