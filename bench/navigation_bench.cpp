// Costs of navigation on a generated 400 m x 400 m city grid: the bake (on 1, 2 and all
// threads), and one frame of the crowd for 50, 200 and 1000 agents walking between random
// street points, with the avoidance levels compared at 1000, and with the walkers far from the
// creature moved every 4th step, for trips across the city and for short ones.
#include <benchmark/benchmark.h>

#include <cmath>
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
// Walkers this close to the creature are moved every step.
constexpr float kNear = 60.0f;
// A short trip: the next street corner or so.
constexpr float kShortTrip = 60.0f;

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
    // Trips across the whole city load Detour's path queue far more than pedestrians going
    // from one street corner to the next do.
    const bool shortTrips = state.range(3) != 0;
    auto nextPoint = [&](const Vec3& from) {
        Vec3 p = streetPoint(rng);
        while (shortTrips && glm::distance(p, from) > kShortTrip) p = streetPoint(rng);
        return p;
    };
    auto keepWalking = [&] {
        for (NavMeshAgent* a : agents)
            if (!a->hasPath()) a->setDestination(nextPoint(a->transform().position()));
    };
    // As the game would: walkers far from the creature (here a point going round the city)
    // move every `far`-th step.
    const int far = static_cast<int>(state.range(2));
    float angle = 0.0f;
    auto prioritise = [&] {
        if (far <= 1) return;
        angle += kFrame * 0.1f;
        const Vec3 creature(100.0f * std::cos(angle), 0.0f, 100.0f * std::sin(angle));
        for (NavMeshAgent* a : agents)
            a->setUpdateInterval(glm::distance(a->transform().position(), creature) > kNear ? far
                                                                                            : 1);
    };
    keepWalking();
    for (int i = 0; i < 90; ++i) e.frame(kFrame);  // paths found, everyone under way
    for (auto _ : state) {
        keepWalking();
        prioritise();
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
// Agents, avoidance (0 none, 1 low: the default, 3 high), update interval far away, short
// trips.
BENCHMARK(BM_CrowdFrame)
    ->ArgNames({"agents", "avoidance", "far", "short"})
    ->Args({50, 1, 1, 0})
    ->Args({200, 1, 1, 0})
    ->Args({1000, 1, 1, 0})
    ->Args({1000, 0, 1, 0})
    ->Args({1000, 3, 1, 0})
    ->Args({50, 1, 4, 0})
    ->Args({200, 1, 4, 0})
    ->Args({1000, 1, 4, 0})
    ->Args({50, 1, 1, 1})
    ->Args({200, 1, 1, 1})
    ->Args({1000, 1, 1, 1})
    ->Args({50, 1, 4, 1})
    ->Args({200, 1, 4, 1})
    ->Args({1000, 1, 4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
