// Cost of input per frame: the latch with the game's on-screen controls, and the creature's
// queries (four buttons every frame, two axes every physics step).
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace {

using namespace engine;

void BM_FrameWithCreatureQueries(benchmark::State& state) {
    Engine e;
    auto& input = e.addService<Input>(e);
    const bool onScreen = state.range(0) != 0;
    std::shared_ptr<OnScreenStick> stick;
    std::vector<std::shared_ptr<OnScreenButton>> buttons;
    if (onScreen) {
        stick = input.registerStick("Horizontal", "Vertical");
        for (const char* n : {"Jump", "Fire", "Sprint", "Up"})
            buttons.push_back(input.registerButton(n));
    }
    float sink = 0.0f;
    int frame = 0;
    for (auto _ : state) {
        if (onScreen) {
            stick->setValue(0.5f, frame % 2 ? 1.0f : -1.0f);
            buttons[0]->setPressed(frame % 3 == 0);
        } else {
            input.setKey(Key::Space, frame % 3 == 0);
        }
        e.frame(0.02f);
        sink += input.getAxis("Horizontal") + input.getAxis("Vertical");
        for (const char* n : {"Sprint", "Jump", "Fire", "Up"}) sink += input.getButtonDown(n);
        ++frame;
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameWithCreatureQueries)->Arg(0)->Arg(1);

}  // namespace
