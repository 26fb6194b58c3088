// Costs of navigation on a generated 400 m x 400 m city grid: the bake (on 1, 2 and all
// threads), and one frame of the crowd for 50, 200 and 1000 agents walking between random
// street points, with the avoidance levels compared at 1000.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "synthetic_city.hpp"

namespace {

using namespace engine;

using bench::buildStreetGrid;
using bench::streetPoint;

constexpr float kFrame = 1.0f / 30.0f;

void BM_BakeCityGrid(benchmark::State& state) {
    Engine e;
    buildStreetGrid(e.activeScene());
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
        buildStreetGrid(e.activeScene());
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
