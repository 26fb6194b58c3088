// A populated city: the inhabitants' test ground (60 pedestrians with ragdolls, 24 animals, 5
// enemy units on patrol) with the creature walking round its central crossing, at 60 frames a
// second. The whole frame, then its parts measured on the same running scene: the crowd, the
// animators, the inhabitants' behaviours and the physics (per frame: 50 steps a second at 60
// frames a second is 5/6 of a step).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "content/build_list.hpp"
#include "content/engine_services.hpp"
#include "content/inhabitants/test_ground.hpp"
#include "engine/animation/animation_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/inhabitants/enemy_ai.hpp"
#include "game/inhabitants/nav_mesh_movement.hpp"
#include "game/inhabitants/ragdoll_helper.hpp"
#include "game/inhabitants/stair_dismount.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct City {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("stomptown-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>();
    std::vector<engine::Behaviour*> updates, lateUpdates, fixedUpdates;

    City() {
        e->addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
        content::registerScenes(e->sceneList());
        content::installEngineServices(*e);
        e->loadSceneNow(content::inhabitants::kTestGroundName);
        e->require<engine::Input>().playScript(content::inhabitants::crossRounds(10000, false));
        for (int i = 0; i < 300; ++i) e->frame(kFrame);
        for (const auto& o : e->activeScene().objects()) {
            for (auto* b : o->getComponents<game::NavMeshMovement>()) updates.push_back(b);
            for (auto* b : o->getComponents<game::EnemyAI>()) updates.push_back(b);
            for (auto* b : o->getComponents<game::RagdollHelper>()) lateUpdates.push_back(b);
            for (auto* b : o->getComponents<game::StairDismount>()) fixedUpdates.push_back(b);
        }
    }
    ~City() {
        e.reset();
        std::filesystem::remove_all(dir);
    }
};

City& city() {
    static City c;
    return c;
}

void counters(benchmark::State& state) {
    auto& nav = city().e->require<engine::NavigationService>();
    state.counters["agents"] = nav.agentCount();
    state.counters["bodies"] =
        static_cast<double>(city().e->require<engine::PhysicsWorld>().stats().bodies);
}

void BM_PopulatedFrame(benchmark::State& state) {
    engine::Engine& e = *city().e;
    for (auto _ : state) e.frame(kFrame);
    counters(state);
}
BENCHMARK(BM_PopulatedFrame)->Unit(benchmark::kMicrosecond);

// Each part once more on the running scene after a full (untimed) frame.
template <class Part>
void measurePart(benchmark::State& state, Part part) {
    engine::Engine& e = *city().e;
    for (auto _ : state) {
        state.PauseTiming();
        e.frame(kFrame);
        state.ResumeTiming();
        part(e);
    }
    counters(state);
}

void BM_PartCrowd(benchmark::State& state) {
    measurePart(state,
                [](engine::Engine& e) { e.require<engine::NavigationService>().advance(kFrame); });
}
BENCHMARK(BM_PartCrowd)->Unit(benchmark::kMicrosecond);

void BM_PartAnimators(benchmark::State& state) {
    measurePart(state,
                [](engine::Engine& e) { e.require<engine::AnimationService>().advance(kFrame); });
}
BENCHMARK(BM_PartAnimators)->Unit(benchmark::kMicrosecond);

void BM_PartBehaviours(benchmark::State& state) {
    measurePart(state, [](engine::Engine&) {
        for (engine::Behaviour* b : city().updates)
            if (b->isActiveAndEnabled()) b->update();
        for (engine::Behaviour* b : city().lateUpdates)
            if (b->isActiveAndEnabled()) b->lateUpdate();
    });
    state.counters["behaviours"] =
        static_cast<double>(city().updates.size() + city().lateUpdates.size());
}
BENCHMARK(BM_PartBehaviours)->Unit(benchmark::kMicrosecond);

// One physics step, and the 5/6 of it a 60 Hz frame carries.
void BM_PartPhysicsStep(benchmark::State& state) {
    measurePart(state, [](engine::Engine& e) {
        for (engine::Behaviour* b : city().fixedUpdates)
            if (b->isActiveAndEnabled()) b->fixedUpdate();
        e.require<engine::PhysicsWorld>().fixedStep(e.fixedDeltaTime());
    });
}
BENCHMARK(BM_PartPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
