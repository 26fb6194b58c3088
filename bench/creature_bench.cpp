// The creature's cost per fixed step on the sandbox: its input and Move (ground ray, turn,
// velocity, animator parameters) plus the physics step, walking in a circle.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace {

void BM_CreatureFixedStep(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("stomptown-bench-" + std::to_string(::getpid()));
    {
        engine::Engine e;
        e.addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
        content::registerScenes(e.sceneList());
        content::installEngineServices(e);
        e.loadSceneNow(content::sandbox::kName);
        auto stick = e.require<engine::Input>().registerStick("Horizontal", "Vertical");
        stick->setValue(0.4f, 1.0f);
        for (int i = 0; i < 50; ++i) e.frame(0.02f);
        for (auto _ : state) e.frame(0.02f);  // one fixed step a frame at 50 fps
        state.counters["steps"] = static_cast<double>(e.fixedStepCount());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CreatureFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
