// The window game mixes on the sound device's thread while the game creates, starts, stops
// and destroys sources, pauses and changes the volume. Run under the thread sanitizer
// (scripts/tsan.sh) this shows any data race; in every build the output stays in range.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "audio_fixture.hpp"

namespace engine::test {
namespace {

using MixerThreads = AudioFixture;

TEST_F(MixerThreads, SourcesComeAndGoWhileTheDeviceMixes) {
    const auto clip = constantClip({0.25f, -0.25f}, 300);
    const auto loop = constantClip({0.1f}, 50);
    std::atomic<bool> done{false};
    std::atomic<bool> inRange{true};
    std::atomic<int> mixes{0};
    std::thread device([&] {
        std::vector<float> out(256);
        while (!done) {
            mixer.mix(out.data(), 128);
            for (float x : out)
                if (!(std::fabs(x) <= 1.0f)) inRange = false;
            (void)mixer.voiceCount();
            ++mixes;
        }
    });
    for (int i = 0; i < 400; ++i) {
        AudioSource& s =
            addSource({.clip = i % 3 ? clip : loop, .volume = 2.0f, .loop = i % 3 == 0});
        s.play();
        s.playOneShot(clip, 0.5f);
        if (i % 4 == 0) mixer.setPaused(i % 8 == 0);
        mixer.setMasterVolume(static_cast<float>(i % 3));
        if (i % 5 == 0) s.stop();
        (void)s.isPlaying();
        (void)s.time();
        // Some sources go at once, some at the end of a later frame, some with their object.
        if (i % 2 == 0) engine.destroy(s.gameObject());
        if (i % 3 == 1) engine.destroy(s);
        engine.frame(1.0f / 60.0f);
    }
    mixer.setPaused(false);
    // Let the device run a little after the last change before stopping it.
    const int seen = mixes;
    while (mixes < seen + 10) std::this_thread::yield();
    done = true;
    device.join();
    EXPECT_TRUE(inRange);
}

}  // namespace
}  // namespace engine::test
