// Soak: two simulated hours of a scene (the sandbox unless --scene=NAME says otherwise) with
// the creature driven by scripted input — walking, turning, sprinting, jumping, attacking — at
// a fixed 1/60 s. Reports the heap in use and the resident size at the start (after the first
// simulated minute, once pools and caches have filled) and at the end; the goal is less than
// 2 % growth. Usage: soak_bench [--scene=NAME] [--hours=H] [benchmark flags]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/sandbox/sandbox_scene.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/world/creature/creature_controller.hpp"

namespace {

std::string gScene = content::sandbox::kName;
double gHours = 2.0;

constexpr int kFps = 60;

double heapMiB() {
    // Bytes handed out, from the arenas and in chunks of their own.
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Where the creature plays: open ground, clear of the walls, the ramp and the ledge.
const glm::vec2 kPlayground(-60.0f, 5.0f);

// One minute of play, repeated. The creature moves the way the stick points: it sprints and
// walks to the playground (`home` is the way there from where it stands; each minute ends a
// few metres off), walks a square jumping and firing on the way, walks on while sprinting,
// then stands still attacking.
engine::InputScript minuteOfPlay(glm::vec2 home) {
    using engine::InputControl;
    struct Step {
        double at;
        InputControl control;
        float value;
    };
    std::vector<Step> steps;
    auto stick = [&](double t, float h, float v) {
        steps.push_back({t, InputControl::ofAxis("Horizontal"), h});
        steps.push_back({t, InputControl::ofAxis("Vertical"), v});
    };
    auto press = [&](double t, const char* name, double seconds) {
        steps.push_back({t, InputControl::ofButton(name), 1.0f});
        steps.push_back({t + seconds, InputControl::ofButton(name), 0.0f});
    };
    // The walk speed is about 3 m/s, the sprint's higher.
    const float distance = glm::length(home);
    if (distance > 0.5f) {
        stick(0.0, home.x / distance, home.y / distance);
        if (distance > 15.0f) press(0.0, "Sprint", 2.0);
        stick(std::min(distance / 3.0, 15.0), 0.0f, 0.0f);
    }
    const float square[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int side = 0; side < 4; ++side) {
        stick(15.0 + 5.0 * side, square[side][0], square[side][1]);
        press(17.0 + 5.0 * side, "Jump", 0.1);
    }
    press(27.0, "Fire", 2.0);
    stick(35.0, 0.0f, -1.0f);
    press(36.0, "Sprint", 2.0);
    stick(40.0, 0.0f, 0.0f);
    for (double t = 42.0; t < 58.0; t += 2.0) press(t, "Attack", 0.2);
    press(50.0, "Up", 1.0);
    press(54.0, "Fire", 1.0);
    // The script applies its steps in time order.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    engine::InputScript s;
    for (const Step& step : steps) s.atTime(step.at, step.control, step.value);
    return s;
}

void BM_Soak(benchmark::State& state) {
    engine::setLogToStderr(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("stomptown-soak-" + std::to_string(::getpid()));
    const long long frames = static_cast<long long>(gHours * 3600.0 * kFps);
    const long long minute = 60LL * kFps;
    {
        engine::Engine e;
        e.addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
        content::registerScenes(e.sceneList());
        content::installEngineServices(e);
        if (!e.sceneList().find(gScene)) {
            state.SkipWithError(("no scene '" + gScene + "' in the build list").c_str());
            return;
        }
        e.loadSceneNow(gScene);
        const double heapLoaded = heapMiB();
        double heapStart = 0.0, rssStart = 0.0;
        std::size_t objectsStart = 0;
        // How far the creatures went, sampled each second: proof that the input drives them.
        std::vector<game::CreatureController*> creatures;
        for (const auto& object : e.activeScene().objects())
            if (auto* c = object->getComponent<game::CreatureController>()) creatures.push_back(c);
        std::vector<engine::Vec3> last;
        for (auto* c : creatures) last.push_back(c->transform().position());
        double walked = 0.0, farthest = 0.0;
        for (auto _ : state) {
            for (long long f = 0; f < frames; ++f) {
                if (f % minute == 0) {
                    glm::vec2 home(0.0f);
                    if (!creatures.empty()) {
                        const engine::Vec3 at = creatures[0]->transform().position();
                        home = kPlayground - glm::vec2(at.x, at.z);
                    }
                    e.require<engine::Input>().playScript(minuteOfPlay(home));
                }
                e.frame(1.0f / kFps);
                if (f % kFps == 0)
                    for (std::size_t i = 0; i < creatures.size(); ++i) {
                        const engine::Vec3 now = creatures[i]->transform().position();
                        walked += static_cast<double>(glm::length(now - last[i]));
                        farthest = std::max(farthest, static_cast<double>(glm::length(now)));
                        last[i] = now;
                    }
                if (f + 1 == minute) {
                    heapStart = heapMiB();
                    rssStart = residentMiB();
                    objectsStart = e.activeScene().objects().size();
                }
            }
        }
        const double heapEnd = heapMiB(), rssEnd = residentMiB();
        state.counters["sim_hours"] = gHours;
        state.counters["heap_loaded_MiB"] = heapLoaded;
        state.counters["heap_start_MiB"] = heapStart;
        state.counters["heap_end_MiB"] = heapEnd;
        state.counters["heap_growth_pct"] = 100.0 * (heapEnd - heapStart) / heapStart;
        state.counters["rss_start_MiB"] = rssStart;
        state.counters["rss_end_MiB"] = rssEnd;
        state.counters["rss_growth_pct"] = 100.0 * (rssEnd - rssStart) / rssStart;
        state.counters["creatures"] = static_cast<double>(creatures.size());
        state.counters["walked_km"] = walked / 1000.0;
        // The sandbox's ground reaches 100 m from the centre: beyond that a creature fell off.
        state.counters["farthest_m"] = farthest;
        state.counters["objects_start"] = static_cast<double>(objectsStart);
        state.counters["objects_end"] = static_cast<double>(e.activeScene().objects().size());
        state.SetLabel(gScene + ", goal: growth under 2 %");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scene=", 8) == 0)
            gScene = argv[i] + 8;
        else if (std::strncmp(argv[i], "--hours=", 8) == 0)
            gHours = std::atof(argv[i] + 8);
        else
            rest.push_back(argv[i]);
    }
    if (!(gHours > 0.0) || gHours > 48.0) {
        std::fprintf(stderr, "soak_bench: --hours must be between 0 and 48\n");
        return 2;
    }
    benchmark::RegisterBenchmark("BM_Soak", BM_Soak)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
