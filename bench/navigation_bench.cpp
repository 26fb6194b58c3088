// Costs of navigation on a generated 400 m x 400 m city grid: the bake (on 1, 2 and all
// threads), and one frame of the crowd for 50, 200 and 1000 agents walking between random
// street points, with the avoidance levels compared at 1000.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation_service.hpp"

namespace {

using namespace engine;

constexpr int kBlocks = 10;         // per side
constexpr float kPitch = 40.0f;     // block plus street
constexpr float kPavement = 34.0f;  // raised block edge; streets are 6 m wide
constexpr float kHalf = kBlocks * kPitch * 0.5f;
constexpr float kFrame = 1.0f / 30.0f;

// Ground, a kerbed pavement per block with a building on it, and street furniture.
void buildCity(Scene& s) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> height(8.0f, 40.0f);
    std::uniform_real_distribution<float> along(-15.0f, 15.0f);
    s.createObject("Ground").addComponent<NavMeshSource>(
        NavMeshShape::quad({2.0f * kHalf + 10.0f, 2.0f * kHalf + 10.0f}));
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) {
            const Vec3 c(-kHalf + kPitch * (static_cast<float>(bx) + 0.5f), 0.0f,
                         -kHalf + kPitch * (static_cast<float>(bz) + 0.5f));
            GameObject& pave = s.createObject("Pavement");
            pave.transform().setPosition(c + Vec3(0.0f, 0.075f, 0.0f));
            pave.addComponent<NavMeshSource>(NavMeshShape::box({kPavement, 0.15f, kPavement}));
            const float h = height(rng);
            GameObject& house = s.createObject("Building");
            house.transform().setPosition(c + Vec3(0.0f, h * 0.5f, 0.0f));
            house.addComponent<NavMeshSource>(NavMeshShape::box({26.0f, h, 26.0f}), false);
            for (int k = 0; k < 6; ++k) {
                GameObject& prop = s.createObject("Bin");
                const float side = (k % 2 ? 1.0f : -1.0f) * (kPavement * 0.5f - 1.5f);
                const Vec3 off =
                    k < 3 ? Vec3(side, 0.65f, along(rng)) : Vec3(along(rng), 0.65f, side);
                prop.transform().setPosition(c + off);
                prop.addComponent<NavMeshSource>(NavMeshShape::box({1.0f, 1.0f, 1.0f}), false);
            }
        }
}

// A random point in the middle of a street.
Vec3 streetPoint(std::mt19937& rng) {
    std::uniform_int_distribution<int> line(0, kBlocks);
    std::uniform_real_distribution<float> along(-kHalf + 3.0f, kHalf - 3.0f);
    const float across = -kHalf + kPitch * static_cast<float>(line(rng));
    return rng() % 2 ? Vec3(across, 0.0f, along(rng)) : Vec3(along(rng), 0.0f, across);
}

void BM_BakeCityGrid(benchmark::State& state) {
    Engine e;
    buildCity(e.activeScene());
    NavMeshSettings settings;
    settings.threads = static_cast<int>(state.range(0));
    std::shared_ptr<NavMesh> mesh;
    for (auto _ : state) {
        mesh = NavMesh::bake(e.activeScene(), settings);
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polygons"] = mesh->polygonCount();
    state.counters["tiles"] = mesh->tileCount();
}
BENCHMARK(BM_BakeCityGrid)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrowdFrame(benchmark::State& state) {
    static const std::shared_ptr<NavMesh> mesh = [] {
        Engine e;
        buildCity(e.activeScene());
        return NavMesh::bake(e.activeScene());
    }();
    const int count = static_cast<int>(state.range(0));
    Engine e;
    auto& nav = e.addService<NavigationService>(NavigationService::Settings{
        .avoidance = static_cast<NavigationService::Avoidance>(state.range(1))});
    nav.setNavMesh(mesh);
    std::mt19937 rng(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject& o = e.activeScene().createObject("Pedestrian");
        o.transform().setPosition(streetPoint(rng));
        agents.push_back(&o.addComponent<NavMeshAgent>());
    }
    auto keepWalking = [&] {
        for (NavMeshAgent* a : agents)
            if (!a->hasPath()) a->setDestination(streetPoint(rng));
    };
    keepWalking();
    for (int i = 0; i < 90; ++i) e.frame(kFrame);  // paths found, everyone under way
    for (auto _ : state) {
        keepWalking();
        e.frame(kFrame);
    }
    int walking = 0;
    for (NavMeshAgent* a : agents) walking += glm::length(a->velocity()) > 0.5f ? 1 : 0;
    state.counters["in_crowd"] = nav.agentCount();
    state.counters["walking"] = walking;
    // Seconds of frame per agent.
    state.counters["per_agent"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Agents, avoidance (0 none, 1 low: the default, 3 high).
BENCHMARK(BM_CrowdFrame)
    ->ArgNames({"agents", "avoidance"})
    ->Args({50, 1})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({1000, 3})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
