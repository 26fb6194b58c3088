// Populated cities at 60 frames a second: the inhabitants' test ground (60 pedestrians with
// ragdolls, 24 animals, 5 enemy units on patrol) with the creature walking round its central
// crossing (argument 0), and the two real cities with the creature walking up a street and
// weaving across the blocks (arguments 4 and 5). The whole frame, then its parts measured on
// the same running scene: the crowd, the animators, the inhabitants' behaviours and the
// physics (per frame: 50 steps a second at 60 frames a second is 5/6 of a step). Last, a city
// frame with the creature rampaging: 50 props loose at once, topped up and kicked as they land.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include <unistd.h>

#include "content/build_list.hpp"
#include "content/city/city_scenes.hpp"
#include "content/engine_services.hpp"
#include "content/inhabitants/test_ground.hpp"
#include "engine/animation/animation_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/navigation/navigation_service.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/city/knocked_prop.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "game/world/inhabitants/nav_mesh_movement.hpp"
#include "game/world/inhabitants/ragdoll_helper.hpp"
#include "game/world/inhabitants/ragdoll_throw.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Up the street from the spawn point, weaving left and right across the blocks for ever.
engine::InputScript cityWalk() {
    engine::InputScript script;
    script.atFrame(0, engine::InputControl::ofButton("Submit"), 1.0f)
        .atFrame(1, engine::InputControl::ofButton("Submit"), 0.0f)
        .atTime(0.5, engine::InputControl::ofAxis("Vertical"), 1.0f);
    for (int k = 0; k < 5000; ++k)
        script.atTime(1.0 + 8.0 * k, engine::InputControl::ofAxis("Horizontal"), 0.7f)
            .atTime(5.0 + 8.0 * k, engine::InputControl::ofAxis("Horizontal"), -0.7f);
    return script;
}

struct City {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>();
    std::vector<engine::Behaviour*> updates, lateUpdates, fixedUpdates;

    explicit City(int sceneNumber)
        : dir(std::filesystem::temp_directory_path() /
              ("stomptown-bench-" + std::to_string(::getpid()) + "-" +
               std::to_string(sceneNumber))) {
        auto& store = e->addService<engine::PrefsStore>(engine::PrefsStore::open(dir));
        // Free play: no mission target ends the level (and stops time) while the bench runs.
        store.setInt(game::keys::ChallengeMode, 0);
        store.setInt(game::keys::FreeMode, 1);
        content::registerScenes(e->sceneList());
        content::installEngineServices(*e);
        if (sceneNumber == 0) {
            e->loadSceneNow(content::inhabitants::kTestGroundName);
            e->require<engine::Input>().playScript(content::inhabitants::crossRounds(10000, false));
        } else {
            e->loadSceneNow(sceneNumber == content::city::kFirstCityNumber
                                ? content::city::kFirstCityName
                                : content::city::kSecondCityName);
            e->require<engine::Input>().playScript(cityWalk());
            // The units patrol, but do not catch: a caught creature ends the level, and time
            // stops with it.
            for (const auto& o : e->activeScene().objects())
                if (auto* ai = o->getComponent<game::EnemyAI>()) ai->setEnabled(false);
        }
        for (int i = 0; i < 300; ++i) e->frame(kFrame);
        for (const auto& o : e->activeScene().objects()) {
            for (auto* b : o->getComponents<game::NavMeshMovement>()) updates.push_back(b);
            for (auto* b : o->getComponents<game::EnemyAI>()) updates.push_back(b);
            for (auto* b : o->getComponents<game::RagdollHelper>()) lateUpdates.push_back(b);
            for (auto* b : o->getComponents<game::RagdollThrow>()) fixedUpdates.push_back(b);
        }
    }
    ~City() {
        e.reset();
        std::filesystem::remove_all(dir);
    }
};

// 0: the test ground; 4 and 5: the cities.
City& city(int sceneNumber) {
    static std::map<int, std::unique_ptr<City>> built;
    auto& c = built[sceneNumber];
    if (!c) c = std::make_unique<City>(sceneNumber);
    return *c;
}

City* current = nullptr;
City& city() {
    return *current;
}

void counters(benchmark::State& state) {
    auto& nav = city().e->require<engine::NavigationService>();
    state.counters["agents"] = nav.agentCount();
    state.counters["bodies"] =
        static_cast<double>(city().e->require<engine::PhysicsWorld>().stats().bodies);
    state.counters["timeScale"] = city().e->timeScale();
}

void BM_PopulatedFrame(benchmark::State& state) {
    current = &city(static_cast<int>(state.range(0)));
    engine::Engine& e = *city().e;
    for (auto _ : state) e.frame(kFrame);
    counters(state);
}
BENCHMARK(BM_PopulatedFrame)->Arg(0)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// Each part once more on the running scene after a full (untimed) frame.
template <class Part>
void measurePart(benchmark::State& state, Part part) {
    current = &city(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_PartCrowd)->Arg(0)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_PartAnimators(benchmark::State& state) {
    measurePart(state,
                [](engine::Engine& e) { e.require<engine::AnimationService>().advance(kFrame); });
}
BENCHMARK(BM_PartAnimators)->Arg(0)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_PartBehaviours)->Arg(0)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// One physics step, and the 5/6 of it a 60 Hz frame carries.
void BM_PartPhysicsStep(benchmark::State& state) {
    measurePart(state, [](engine::Engine& e) {
        for (engine::Behaviour* b : city().fixedUpdates)
            if (b->isActiveAndEnabled()) b->fixedUpdate();
        e.require<engine::PhysicsWorld>().fixedStep(e.fixedDeltaTime());
    });
}
BENCHMARK(BM_PartPhysicsStep)->Arg(0)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// Gives standing props near the creature a body and a kick until `count` are loose; kicks the
// loose ones again, so they stay in the air and awake rather than settling.
void keepLoose(engine::Engine& e, const engine::Vec3& at, std::size_t count) {
    std::vector<std::pair<float, engine::GameObject*>> standing;
    std::size_t loose = 0;
    for (const auto& o : e.activeScene().objects()) {
        if (!o->activeInHierarchy() || o->isMarkedForDestroy()) continue;
        if (!o->getComponent<game::KnockedProp>()) continue;
        if (auto* body = o->getComponent<engine::Rigidbody>()) {
            if (loose < count) body->setVelocity({0.5f, 4.0f, 0.5f});
            ++loose;
        } else {
            standing.emplace_back(glm::distance(o->transform().position(), at), o);
        }
    }
    std::sort(standing.begin(), standing.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; loose < count && i < standing.size(); ++i, ++loose) {
        auto& body = standing[i].second->addComponent<engine::Rigidbody>();
        body.setMass(20.0f);
        body.setVelocity({1.0f, 5.0f, 0.0f});
    }
}

// A whole headless frame of a city with 50 props loose at once (topped up every half second,
// outside the timing).
void BM_RampageFrame(benchmark::State& state) {
    current = &city(static_cast<int>(state.range(0)));
    engine::Engine& e = *city().e;
    const auto creatureAt = [&] {
        for (const auto& o : e.activeScene().objects())
            if (o->compareTag("Player") && o->activeInHierarchy()) return o->transform().position();
        return engine::Vec3(0.0f);
    };
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            keepLoose(e, creatureAt(), 50);
            state.ResumeTiming();
        }
        e.frame(kFrame);
    }
    counters(state);
    state.counters["touching"] =
        static_cast<double>(e.require<engine::PhysicsWorld>().stats().touchingPairs);
}
BENCHMARK(BM_RampageFrame)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
