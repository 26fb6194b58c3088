// Cost of mixing on the audio thread: a level's twenty sources with overlapping one-shots,
// in device-sized blocks, and the frame clock of a headless run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/engine.hpp"

namespace {

using namespace engine;

constexpr int kBlock = 512;

// Twenty looping sources (the level's cue set, all sounding at once) plus `shots` one-shots on
// the last of them, which is returned so that the one-shots can be started again.
AudioSource& fill(Engine& e, int shots) {
    static const auto tone = toneClip("tone", 220.0f, 2.0f, 0.3f);
    static const auto noise = noiseClip("noise", 2.0f, 0.3f);
    AudioSource* last = nullptr;
    for (int i = 0; i < 20; ++i) {
        auto& s =
            e.activeScene().createObject("src").addComponent<AudioSource>(AudioSource::Settings{
                .clip = i % 2 ? tone : noise, .volume = 1.0f + i % 5, .loop = true});
        s.play();
        last = &s;
    }
    for (int i = 0; i < shots; ++i) last->playOneShot(i % 2 ? tone : noise);
    return *last;
}

void BM_MixBlock(benchmark::State& state) {
    Engine e;
    auto& mixer = e.addService<AudioMixer>(e);
    const int shots = static_cast<int>(state.range(0));
    AudioSource& last = fill(e, shots);
    state.counters["voices"] = mixer.voiceCount();
    std::vector<float> out(2 * kBlock);
    int blocks = 0;
    for (auto _ : state) {
        mixer.mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        // The clips last 187 blocks: start the one-shots again before they end.
        if (++blocks % 150 == 0) {
            last.stop();
            last.play();
            for (int i = 0; i < shots; ++i) last.playOneShot(last.clip());
        }
    }
    // Seconds of sound made per second of work: how far ahead of real time the mixer runs.
    state.counters["realtime_x"] =
        benchmark::Counter(static_cast<double>(kBlock) / AudioClip::kSampleRate,
                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixBlock)->Arg(0)->Arg(40);

void BM_HeadlessFrameClock(benchmark::State& state) {
    Engine e;
    e.addService<AudioMixer>(e);
    fill(e, 40);
    for (auto _ : state) e.frame(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrameClock);

}  // namespace
