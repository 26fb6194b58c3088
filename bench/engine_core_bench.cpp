// Costs of the engine core: a frame with many idle objects against an empty scene, objects with
// an update hook, and delayed calls.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"

namespace {

using namespace engine;

struct Idle : Behaviour {
    // Overrides only contact hooks, as a prop does: never visited per frame.
    void onTriggerEnter(Collider&) override {}
};

struct Ticker : Behaviour {
    int ticks = 0;
    void update() override { ++ticks; }
};

struct Target : Behaviour {
    int calls = 0;
    void Hit() { ++calls; }
    const CallTable& callTable() const override {
        static const CallTable t =
            CallTable::of<Target>(Behaviour::callTable(), {{"Hit", &Target::Hit}});
        return t;
    }
};

constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameEmptyScene(benchmark::State& state) {
    Engine e;
    for (auto _ : state) e.frame(kFrame);
}
BENCHMARK(BM_FrameEmptyScene);

void BM_FrameIdleObjects(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = e.activeScene().createObject("prop");
        o.addComponent<Idle>();
        e.activeScene().createObject("part", &o);
    }
    e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
    state.counters["objects"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(BM_FrameIdleObjects)->Arg(10000);

void BM_FrameUpdatingBehaviours(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < state.range(0); ++i)
        e.activeScene().createObject("t").addComponent<Ticker>();
    e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameUpdatingBehaviours)->Arg(1000)->Arg(10000);

// Schedules N delayed calls with spread due times and runs frames until all have fired.
void BM_DelayedCalls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Engine e;
        std::vector<Target*> targets;
        for (int i = 0; i < 100; ++i)
            targets.push_back(&e.activeScene().createObject("t").addComponent<Target>());
        state.ResumeTiming();
        for (int i = 0; i < n; ++i)
            targets[i % 100]->invoke("Hit", 0.01f * static_cast<float>(i % 60));
        for (int f = 0; f < 40; ++f) e.frame(kFrame);
        state.PauseTiming();
        if (targets[0]->calls == 0) state.SkipWithError("no call fired");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelayedCalls)->Arg(1000)->Arg(10000);

}  // namespace
