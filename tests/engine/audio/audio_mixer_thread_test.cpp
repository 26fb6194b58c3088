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

// Each round of changes starts once the device has begun a block, so the device mixes during
// every round.
TEST_F(MixerThreads, SourcesComeAndGoWhileTheDeviceMixes) {
    const auto clip = constantClip({0.25f, -0.25f}, 300);
    const auto loop = constantClip({0.1f}, 50);
    DeviceThread device(mixer, 128);
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(device.waitForBlock()) << "the device stopped mixing at round " << i;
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
    // The device mixes a few more blocks after the last change before it stops.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(device.waitForBlock());
    device.stop();
    EXPECT_EQ(device.blocksWaitedFor(), 410);
    EXPECT_TRUE(device.outputInRange());
}

}  // namespace
}  // namespace engine::test
