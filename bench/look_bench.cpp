// What the look costs at start-up and per frame: synthesising the sounds, building the models
// (uncached, as the first scene of a run does), and posing a creature.
#include <benchmark/benchmark.h>

#include "content/creatures/creature_animator.hpp"
#include "content/creatures/creature_model.hpp"
#include "content/creatures/creature_pose.hpp"
#include "content/models/city_models.hpp"
#include "content/models/mesh_builder.hpp"
#include "content/sounds/cues.hpp"
#include "content/sounds/music.hpp"
#include "content/sounds/sound_library.hpp"
#include "engine/animation/animation_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace {

namespace s = content::sounds;

// Every effect with all its takes, on one thread (the game spreads them over several).
void EffectsOneThread(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t n = 0;
        for (int t = 0; t < s::kTakes; ++t) {
            for (game::Family f : game::kFamilies) n += s::roar(f, t).size();
            for (auto make : {s::woodCrash, s::metalCrash, s::treeCreak, s::glassBreak,
                              s::brickCrumble, s::carExplosion, s::gasExplosion, s::buildingRumble,
                              s::buttonClick, s::carHorn, s::barrelHit})
                n += make(t).size();
            n += s::cry(false, t).size() + s::cry(true, t).size();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(EffectsOneThread)->Unit(benchmark::kMillisecond);

void CityMusicLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(s::renderCityMusic(2).size());
}
BENCHMARK(CityMusicLoop)->Unit(benchmark::kMillisecond);

// A two-floor house through the kit, without the cache.
void HouseMesh(benchmark::State& state) {
    for (auto _ : state) {
        content::models::MeshBuilder b;
        b.roundedBox({8, 5.6f, 7}, 0.0f, {}, 0);
        for (int i = 0; i < 24; ++i) {
            b.push(content::models::place({0.3f * static_cast<float>(i), 1, 3.5f}));
            b.roundedBox({1, 1.2f, 0.1f}, 0.02f, {}, 1);
            b.pop();
        }
        benchmark::DoNotOptimize(b.build("house").triangleCount());
    }
}
BENCHMARK(HouseMesh)->Unit(benchmark::kMicrosecond);

// One frame of posing for a walking creature of each family.
void PoseFrame(benchmark::State& state) {
    engine::Engine e;
    e.addService<engine::AnimationService>();
    engine::Scene& scene = e.createEmptyScene();
    for (game::Family f : game::kFamilies) {
        engine::GameObject& o = scene.createObject("creature");
        o.addComponent<engine::Animator>(content::creatureAnimator()).setFloat("Forward", 0.8f);
        engine::GameObject* mouth = nullptr;
        content::buildCreatureModel(scene, o, f, content::defaultLook(f, 0), mouth);
    }
    e.frame(1.0f / 60.0f);
    for (auto _ : state) e.frame(1.0f / 60.0f);
    // Proof that the poses ran: the gait's phase of the last creature.
    if (auto* t = scene.rootObjects().back()->transform().find("Model"))
        if (auto* pose = t->gameObject().getComponent<content::CreaturePose>())
            state.counters["phase"] = pose->gaitPhase();
}
BENCHMARK(PoseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
