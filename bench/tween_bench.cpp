// Costs of the tweens: a frame with many running tweens, starting a tween that replaces another
// while many run, and a frame of many shaking rotation tweens.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_service.hpp"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends while it is measured.
constexpr float kForever = 1e6f;

void BM_FrameRunningTweens(benchmark::State& state) {
    Engine e;
    e.addService<TweenService>(e);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = e.activeScene().createObject("button");
        Tween::moveLocalY(o, 100.0f, kForever, Ease::EaseOutElastic);
        Tween::rotateLocal(o, {0.0f, 90.0f, 0.0f}, kForever);
    }
    e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_FrameRunningTweens)->Arg(100)->Arg(1000);

void BM_ReplaceTween(benchmark::State& state) {
    Engine e;
    e.addService<TweenService>(e);
    for (int i = 0; i < state.range(0); ++i)
        Tween::moveLocal(e.activeScene().createObject("other"), Vec3(1.0f), kForever);
    GameObject& cam = e.activeScene().createObject("cam");
    float x = 0.0f;
    for (auto _ : state) {
        Tween::moveLocalX(cam, x, 1.0f);
        x += 1.0f;
    }
}
BENCHMARK(BM_ReplaceTween)->Arg(0)->Arg(1000);

void BM_FrameShakingBuildings(benchmark::State& state) {
    Engine e;
    e.addService<TweenService>(e);
    for (int i = 0; i < state.range(0); ++i)
        e.activeScene().createObject("building").addComponent<RotationTween>();
    e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameShakingBuildings)->Arg(100)->Arg(1000);

}  // namespace
