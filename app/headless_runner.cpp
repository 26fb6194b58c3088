#include "app/headless_runner.hpp"

#include <chrono>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/data_dir.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace app {

namespace {

const engine::SceneList::Entry* findScene(const engine::SceneList& list, const std::string& s) {
    if (auto n = sceneNumber(s)) return list.find(*n);
    return list.find(s);
}

std::string knownScenes(const engine::SceneList& list) {
    std::string out;
    for (const auto& e : list.entries())
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", e.number, e.name);
    return out;
}

}  // namespace

int runHeadless(const Options& o, std::ostream& out, std::ostream& err) {
    engine::Engine engine;
    content::registerScenes(engine.sceneList());
    content::installEngineServices(engine);

    const engine::SceneList::Entry* start = findScene(engine.sceneList(), o.scene);
    if (!start) {
        err << "stomptown: no scene '" << o.scene
            << "' in the build list (scenes: " << knownScenes(engine.sceneList()) << ")\n";
        return 2;
    }

    try {
        const auto dir = engine::resolveDataDir(o.dataDir);
        auto& store = engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
        out << "saved progress: " << store.file().string() << "\n";
    } catch (const engine::PrefsError& e) {
        err << "stomptown: " << e.what() << "\n";
        return 1;
    }

    const std::uint32_t seed = o.seed ? *o.seed : std::random_device{}();
    engine.random().seed(seed);

    const long long frames =
        o.frames ? *o.frames : std::llround(o.seconds.value_or(10.0) * static_cast<double>(o.fps));
    const float dt = 1.0f / static_cast<float>(o.fps);

    const auto began = std::chrono::steady_clock::now();
    engine.loadSceneNow(start->name);
    std::string scenes = engine.activeScene().name();
    for (long long f = 1; f <= frames; ++f) {
        engine.frame(dt);
        const std::string& now = engine.activeScene().name();
        if (!scenes.ends_with(now)) scenes += " -> " + now;
        if (f % o.fps == 0) {
            std::size_t objects = 0;
            for (engine::Scene* s : engine.loadedScenes()) objects += s->objects().size();
            out << fmt::format(
                "[{:6.2f} s] frame {:>6}  scene {:<12} objects {:>5}  calls {:>3}  "
                "sequences {:>3}  time scale {:.2f}\n",
                static_cast<double>(f) / o.fps, engine.frameCount(), now, objects,
                engine.delayedCalls().pending(), engine.sequences().waiting(), engine.timeScale());
        }
    }
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    out << fmt::format(
        "done: {} frames, {:.2f} simulated s at {} fps, in {:.3f} s real; seed {}; scenes: {}\n",
        frames, static_cast<double>(frames) / o.fps, o.fps, real, seed, scenes);
    return 0;
}

}  // namespace app
