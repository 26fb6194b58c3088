// What a city costs per frame while nobody touches it: 10,000 standing props, each with a box
// collider, a renderer and a behaviour that only listens for contacts, in blocks under one city
// root, against an empty scene with the same services. Both engines run frame for frame in one
// loop, in alternating runs, so the machine's moods hit both alike.
//
// Idle: nothing else in either scene (the physics world is at rest). Awake: both scenes also
// hold one body that never sleeps, walking about away from the props, as the creature does, so
// Bullet steps every time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "physics_bench_access.hpp"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBlockSide = 10;  // 10 x 10 blocks of 100 props
constexpr int kPropsPerBlockSide = 10;
constexpr int kFrames = 6000;
constexpr int kRun = 60;

// A prop that waits to be hit: only contact hooks, so no per-frame visit.
struct StandingProp : Behaviour {
    void onCollisionEnter(const Collision&) override { ++hits; }
    int hits = 0;
};

// Keeps its body moving in a circle high above the props.
struct Walker : Behaviour {
    void fixedUpdate() override {
        angle += 0.02f;
        getComponent<Rigidbody>()->setVelocity(Vec3(std::cos(angle), 0.0f, std::sin(angle)) * 3.0f);
    }
    float angle = 0.0f;
};

std::unique_ptr<Engine> makeEngine(bool awake) {
    auto e = std::make_unique<Engine>();
    e->addService<PhysicsWorld>();
    e->addService<RenderWorld>();
    if (awake) {
        GameObject& walker = e->activeScene().createObject("walker");
        walker.transform().setPosition(Vec3(0.0f, 50.0f, 0.0f));
        walker.addComponent<SphereCollider>(1.0f);
        walker.addComponent<Rigidbody>().setUseGravity(false);
        walker.addComponent<Walker>();
    }
    return e;
}

std::unique_ptr<Engine> makeCity(bool awake, bool grouped = true) {
    auto e = makeEngine(awake);
    PhysicsBenchAccess::state(e->require<PhysicsWorld>()).groupStatics = grouped;
    Scene& s = e->activeScene();
    const auto mesh = primitiveMesh(PrimitiveShape::Box);
    GameObject& ground = s.createObject("ground");
    ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
    ground.addComponent<BoxCollider>(Vec3(500.0f, 1.0f, 500.0f));
    GameObject& city = s.createObject("city");
    for (int bx = 0; bx < kBlockSide; ++bx)
        for (int bz = 0; bz < kBlockSide; ++bz) {
            GameObject& block = s.createObject("block", &city);
            block.transform().setLocalPosition(
                Vec3(40.0f * static_cast<float>(bx - kBlockSide / 2), 0.0f,
                     40.0f * static_cast<float>(bz - kBlockSide / 2)));
            for (int px = 0; px < kPropsPerBlockSide; ++px)
                for (int pz = 0; pz < kPropsPerBlockSide; ++pz) {
                    GameObject& prop = s.createObject("prop", &block);
                    prop.transform().setLocalPosition(
                        Vec3(3.0f * static_cast<float>(px), 1.0f, 3.0f * static_cast<float>(pz)));
                    prop.addComponent<BoxCollider>(Vec3(1.0f, 2.0f, 1.0f));
                    prop.addComponent<MeshRenderer>(mesh);
                    prop.addComponent<StandingProp>();
                }
        }
    // The first frames build every Bullet object; not part of what we time.
    for (int i = 0; i < 3; ++i) e->frame(kFrame);
    return e;
}

void BM_CityAgainstEmptyScene(benchmark::State& state) {
    const bool awake = state.range(0) != 0;
    double city = 0.0, empty = 0.0;
    // Each run's city time over the empty scene's next to it: the median shrugs off the runs
    // another process cut into.
    std::vector<double> ratios;
    for (auto _ : state) {
        state.PauseTiming();
        auto a = makeCity(awake);
        auto b = makeEngine(awake);
        b->frame(kFrame);
        state.ResumeTiming();
        // In runs of frames: a frame of an idle world is a few tens of nanoseconds, about what
        // reading the clock costs.
        for (int run = 0; run < kFrames / kRun; ++run) {
            Engine& first = run % 2 == 0 ? *a : *b;
            Engine& second = run % 2 == 0 ? *b : *a;
            const auto t0 = Clock::now();
            for (int i = 0; i < kRun; ++i) first.frame(kFrame);
            const auto t1 = Clock::now();
            for (int i = 0; i < kRun; ++i) second.frame(kFrame);
            const auto t2 = Clock::now();
            const double d1 = std::chrono::duration<double>(t1 - t0).count();
            const double d2 = std::chrono::duration<double>(t2 - t1).count();
            city += run % 2 == 0 ? d1 : d2;
            empty += run % 2 == 0 ? d2 : d1;
            ratios.push_back(run % 2 == 0 ? d1 / d2 : d2 / d1);
        }
        state.PauseTiming();
        a.reset();
        b.reset();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["city_us_per_frame"] = 1e6 * city / frames;
    state.counters["empty_us_per_frame"] = 1e6 * empty / frames;
    state.counters["ratio_of_sums"] = city / empty;
    std::nth_element(ratios.begin(),
                     ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_CityAgainstEmptyScene)
    ->ArgName("awake")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

namespace {

// The city under attack: a heavy ball rolls through the blocks while one prop a frame breaks
// loose (gets a body), the loose ones going again after 50 frames, so 50 are loose at once.
// Whole frames, with the props grouped as they are in play and each standing alone.
struct Pusher : Behaviour {
    void fixedUpdate() override {
        angle += 0.004f;
        const Vec3 target(150.0f * std::cos(angle), 1.5f, 150.0f * std::sin(angle));
        Rigidbody& rb = *getComponent<Rigidbody>();
        rb.setVelocity((target - transform().position()) * 2.0f);
    }
    float angle = 0.0f;
};

void BM_CityBreakingLoose(benchmark::State& state) {
    auto e = makeCity(false, state.range(0) != 0);
    std::vector<GameObject*> props;
    for (const auto& o : e->activeScene().objects())
        if (o->name() == "prop") props.push_back(o);
    GameObject& ball = e->activeScene().createObject("ball");
    ball.transform().setPosition(Vec3(150.0f, 1.5f, 0.0f));
    ball.addComponent<SphereCollider>(1.5f);
    ball.addComponent<Rigidbody>().setMass(50.0f);
    ball.addComponent<Pusher>();
    for (int i = 0; i < 3; ++i) e->frame(kFrame);
    std::vector<Rigidbody*> loose;
    std::size_t next = 0;
    for (auto _ : state) {
        // Spread over the city.
        GameObject& p = *props[(next++ * 7919) % props.size()];
        if (!p.getComponent<Rigidbody>()) loose.push_back(&p.addComponent<Rigidbody>());
        if (loose.size() > 50) {
            e->destroy(*loose.front());
            loose.erase(loose.begin());
        }
        e->frame(kFrame);
    }
    state.counters["bodies"] = static_cast<double>(e->require<PhysicsWorld>().stats().bodies);
}
BENCHMARK(BM_CityBreakingLoose)
    ->ArgName("grouped")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

}  // namespace
