/*
 * Checks the mixer's arithmetic and clock by playing clips with known samples and comparing the
 * interleaved stereo output of mix(). A mix call moves the voices on by the frames it produces, so
 * block lengths decide where each clip stands or ends. Until something has called mix(), engine
 * frames move the voices instead. The last test mixes on a second thread while sources change.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "audio_fixture.hpp"
#include "engine/audio/clip_factory.hpp"

namespace engine::test {
namespace {

using Mixer = AudioFixture;

// The expected level is sample times volume times master, and a mono clip goes equally to both
// sides. For example 0.25 at volume 2 and master 0.5 gives 0.25.
TEST_F(Mixer, VolumeScalesTheClipAndActsAsGainAboveOne) {
    struct Case {
        std::vector<float> frame;
        float volume, master;
        bool mute;
        float left, right;
    };
    const Case cases[] = {
        {{0.25f}, 0.5f, 1.0f, false, 0.125f, 0.125f},    {{0.25f}, 2.0f, 1.0f, false, 0.5f, 0.5f},
        {{0.1f, -0.2f}, 2.0f, 1.0f, false, 0.2f, -0.4f}, {{0.25f}, 2.0f, 0.5f, false, 0.25f, 0.25f},
        {{0.25f}, 2.0f, 1.0f, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        mixer.setMasterVolume(c.master);
        AudioSource& s = addSource({.clip = constantClip(c.frame, 480), .volume = c.volume});
        s.setMute(c.mute);
        s.play();
        const auto out = mix(480);
        // Within the clips' 16-bit steps (the loudest sample over 32767).
        for (int i = 0; i < 480; ++i) {
            ASSERT_NEAR(out[2 * i], c.left, 1e-5f) << "volume " << c.volume << " frame " << i;
            ASSERT_NEAR(out[2 * i + 1], c.right, 1e-5f) << "volume " << c.volume << " frame " << i;
        }
        // The clip is 480 frames long and so is the block, so the source has to stop exactly at
        // the block's end.
        EXPECT_FALSE(s.isPlaying());
        engine.destroy(s.gameObject());
        engine.frame(0.0f);
    }
}

// The tone's peak of 0.4 becomes 0.8 at volume 2, still below 1, so the limiter has no cause to
// alter the samples.
TEST_F(Mixer, ToneAtGainTwoComesOutTwiceAsLoud) {
    const auto tone = toneClip("beep", 440.0f, 0.05f, 0.4f);
    AudioSource& s = addSource({.clip = tone, .volume = 2.0f});
    s.play();
    const int n = tone->frames();
    const auto out = mix(n);
    float peak = 0.0f;
    for (int i = 0; i < n; ++i) {
        ASSERT_NEAR(out[2 * i], 2.0f * tone->value(i), 1e-6f) << i;
        ASSERT_EQ(out[2 * i], out[2 * i + 1]);
        peak = std::max(peak, std::fabs(out[2 * i]));
    }
    EXPECT_NEAR(peak, 0.8f, 1e-3f);
}

TEST_F(Mixer, SixteenBitClipsMixAsTheirValuesDidLoudOrQuiet) {
    // A clip louder than 1 (a blast before the limiter) and one near silence, each heard within
    // half a 16-bit step of its own loudest sample.
    for (const float amplitude : {1.6f, 0.002f}) {
        std::vector<float> values(2000);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = amplitude * std::sin(0.037f * static_cast<float>(i)) *
                        std::cos(0.0011f * static_cast<float>(i));
        AudioSource& s = addSource({.clip = sampledClip("wave", values), .volume = 0.5f});
        s.play();
        const auto out = mix(static_cast<int>(values.size()));
        // Half a step, times the volume of 0.5, times the step size amplitude / 32767, with one
        // percent to spare. For 0.002 that is about 1.5e-8; steps of a fixed 1 / 32767 would be
        // off by up to 7.6e-6 and fail, so the steps must scale with the clip's loudest sample.
        const float bound = 0.5f * 0.5f * amplitude / 32767.0f * 1.01f;
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_NEAR(out[2 * i], 0.5f * values[i], bound) << amplitude << " at " << i;
        engine.destroy(s.gameObject());
        engine.frame(0.0f);
    }
}

TEST_F(Mixer, LimiterKeepsManyLoudVoicesInRangeAndLetsGoAfterwards) {
    AudioSource& loud = addSource({.volume = 5.0f});
    // Forty voices of 0.9 already add up to 36 before any gain, far beyond the output range.
    for (int i = 0; i < 40; ++i) loud.playOneShot(constantClip({0.9f}, 4800));
    for (std::uint32_t seed = 1; seed <= 10; ++seed)
        loud.playOneShot(noiseClip("crash", 0.1f, 1.0f, seed), 3.0f);
    EXPECT_EQ(loud.voiceCount(), 50);

    float peak = 0.0f;
    // Ten blocks of 480 are 4800 frames, the full length of the clips, so no voice may be left
    // afterwards.
    for (int block = 0; block < 10; ++block) {
        const auto out = mix(480);
        for (float x : out) {
            ASSERT_LE(std::fabs(x), 1.0f);
            peak = std::max(peak, std::fabs(x));
        }
    }
    EXPECT_GT(peak, 0.95f);  // limited, not silenced
    EXPECT_EQ(loud.voiceCount(), 0);

    // After half a second of silence a quiet sound passes untouched again.
    mix(24000);
    AudioSource& quiet = addSource({.clip = constantClip({0.25f}, 480)});
    quiet.play();
    const auto out = mix(480);
    EXPECT_NEAR(out[0], 0.25f, 1e-4f);
    // Index 959 is the right side of the last of the 480 frames.
    EXPECT_NEAR(out[959], 0.25f, 1e-4f);
}

TEST_F(Mixer, LoopingSourceWrapsAndOtherSourcesEnd) {
    AudioSource& looped = addSource({.clip = rampClip(100), .loop = true});
    AudioSource& once = addSource({.clip = rampClip(100)});
    looped.play();
    once.play();
    const auto out = mix(250);
    for (int i = 0; i < 250; ++i) {
        // The ramp shows which sample was played. At frame 30 both sources give 0.003, together
        // 0.006; at frame 150 only the looped one is left, back at sample 50, giving 0.005.
        const float expected = (i % 100) * 1e-4f + (i < 100 ? i * 1e-4f : 0.0f);
        ASSERT_NEAR(out[2 * i], expected, 1e-6f) << i;
    }
    EXPECT_TRUE(looped.isPlaying());
    // 250 frames through a loop of 100 leave it at sample 50, while a source that has ended
    // reports time 0.
    EXPECT_FLOAT_EQ(looped.time(), 50.0f / AudioClip::kSampleRate);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0.0f);
}

TEST_F(Mixer, PlayRestartsFromZeroWhileOneShotsOverlap) {
    const auto clip = constantClip({0.1f}, 1000);
    AudioSource& s = addSource({.clip = clip});
    s.play();
    mix(300);
    EXPECT_FLOAT_EQ(s.time(), 300.0f / AudioClip::kSampleRate);
    s.play();
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(s.voiceCount(), 1);
    EXPECT_FLOAT_EQ(mix(1)[0], 0.1f);

    s.playOneShot(clip);
    s.playOneShot(clip, 2.0f);
    EXPECT_EQ(s.voiceCount(), 3);
    // The source's own voice gives 0.1, the first one-shot 0.1 and the second, at scale 2, 0.2.
    EXPECT_FLOAT_EQ(mix(1)[0], 0.4f);
    // A restart cuts only the source's own voice.
    s.play();
    EXPECT_EQ(s.voiceCount(), 3);

    // Unlike a restart, stop() also ends the one-shots.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(mix(1)[0], 0.0f);
}

TEST_F(Mixer, PauseKeepsPositionsAndResumes) {
    AudioSource& s = addSource({.clip = rampClip(1000)});
    s.play();
    mix(100);
    mixer.setPaused(true);
    // While paused, mix() returns zeros and moves no voice, so the ramp goes on from sample 100
    // afterwards.
    for (float x : mix(200)) ASSERT_EQ(x, 0.0f);
    engine.frame(0.1f);  // the frame clock stands still too
    EXPECT_FLOAT_EQ(s.time(), 100.0f / AudioClip::kSampleRate);
    EXPECT_TRUE(s.isPlaying());
    s.playOneShot(rampClip(10));  // made while the sound is off: never heard
    EXPECT_EQ(s.voiceCount(), 1);

    mixer.setPaused(false);
    EXPECT_NEAR(mix(1)[0], 100 * 1e-4f, 1e-6f);
}

TEST(MixerClock, WithoutPullingFramesMoveVoicesInUnscaledTime) {
    Engine engine;
    AudioMixer& mixer = engine.addService<AudioMixer>(engine);
    auto& s = engine.activeScene().createObject("speaker").addComponent<AudioSource>(
        AudioSource::Settings{.clip = silenceClip("tick", 0.1f)});
    s.play();
    engine.setTimeScale(0.0f);  // a paused game still makes sound
    // Three steps of 0.025 s leave the 0.1 s clip playing and the fourth reaches its end, even at
    // time scale 0.
    for (int frame = 1; frame <= 3; ++frame) {
        engine.frame(0.025f);
        EXPECT_TRUE(s.isPlaying()) << frame;
        EXPECT_FLOAT_EQ(s.time(), 0.025f * frame) << frame;
    }
    engine.frame(0.025f);
    EXPECT_FALSE(s.isPlaying());

    // Once a device pulls, frames no longer move anything.
    s.play();
    float out[2];
    mixer.mix(out, 1);
    EXPECT_TRUE(mixer.pulled());
    engine.frame(0.025f);
    EXPECT_FLOAT_EQ(s.time(), 1.0f / AudioClip::kSampleRate);
}

// Each change waits until the device has begun a block, so that every one of them meets a
// block being mixed.
TEST_F(Mixer, MixCanRunOnItsOwnThread) {
    // At 200 frames the clip ends inside a 512-frame block, so voices finish on the device's
    // thread while this one starts others.
    const auto clip = constantClip({0.5f, -0.5f}, 200);
    AudioSource& s = addSource({.clip = clip, .volume = 3.0f});
    DeviceThread device(mixer, 512);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(device.waitForBlock()) << "the device stopped mixing at change " << i;
        s.play();
        s.playOneShot(clip, 0.5f);
        // Runs through volumes 0 to 4. At 4 the 0.5 samples reach 2, so the range check depends on
        // the limiter.
        s.setVolume(static_cast<float>(i % 5));
        (void)s.time();
        if (i % 7 == 0) s.stop();
    }
    // Joins the thread first, so the range result covers the last block too.
    device.stop();
    EXPECT_EQ(device.blocksWaitedFor(), 2000);
    EXPECT_TRUE(device.outputInRange());
}

}  // namespace
}  // namespace engine::test
