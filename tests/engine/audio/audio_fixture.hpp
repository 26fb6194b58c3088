#pragma once
// A running engine with a mixer, and clips whose every sample is known.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace engine::test {

// `frames` frames of one value per channel.
inline std::shared_ptr<const AudioClip> constantClip(std::vector<float> frame, int frames) {
    auto c = std::make_shared<AudioClip>();
    c->name = "constant";
    c->channels = static_cast<int>(frame.size());
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) values.insert(values.end(), frame.begin(), frame.end());
    c->setValues(values);
    return c;
}

// Mono, sample i = i / 10000: a position can be read back from the output.
inline std::shared_ptr<const AudioClip> rampClip(int frames) {
    auto c = std::make_shared<AudioClip>();
    c->name = "ramp";
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) values.push_back(static_cast<float>(i) * 1e-4f);
    c->setValues(values);
    return c;
}

// A sound device's thread: mixes blocks of `frames` until stopped, counting each block as it
// begins, so that a test can wait until the device is mixing and change sources meanwhile.
// The count is relaxed: waiting on it orders nothing, so the thread sanitizer still sees any
// change that races the block.
class DeviceThread {
  public:
    DeviceThread(AudioMixer& mixer, int frames)
        : thread_([this, &mixer, frames] {
              std::vector<float> out(2 * static_cast<std::size_t>(frames));
              while (!stop_.load()) {
                  begun_.fetch_add(1, std::memory_order_relaxed);
                  mixer.mix(out.data(), frames);
                  for (float x : out)
                      if (!(std::fabs(x) <= 1.0f)) inRange_.store(false);
                  (void)mixer.voiceCount();
              }
          }) {}
    ~DeviceThread() { stop(); }
    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    // Waits until a block has begun since the last call (yielding a bounded number of times,
    // so a stuck device fails the test instead of hanging it); false when none began.
    bool waitForBlock() {
        for (long i = 0; i < 100'000'000; ++i) {
            const long now = begun_.load(std::memory_order_relaxed);
            if (now > seen_) {
                seen_ = now;
                ++waited_;
                return true;
            }
            std::this_thread::yield();
        }
        return false;
    }
    void stop() {
        stop_.store(true);
        if (thread_.joinable()) thread_.join();
    }
    // Blocks the device began while the test waited for them, one per wait at least.
    int blocksWaitedFor() const { return waited_; }
    bool outputInRange() const { return inRange_.load(); }

  private:
    std::atomic<long> begun_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> inRange_{true};
    long seen_ = 0;
    int waited_ = 0;
    std::thread thread_;
};

class AudioFixture : public ::testing::Test {
  protected:
    Engine engine;
    AudioMixer& mixer = engine.addService<AudioMixer>(engine);

    AudioSource& addSource(AudioSource::Settings s = {}, const char* name = "speaker") {
        return engine.activeScene().createObject(name).addComponent<AudioSource>(std::move(s));
    }
    std::vector<float> mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames), -99.0f);
        mixer.mix(out.data(), frames);
        return out;
    }
};

}  // namespace engine::test
