/*
 * Checks how audio sources follow their objects' life, choose takes and are placed around a
 * listener, and what the clip factory makes. Most tests set up a source, play it, and read levels
 * back from mix(). Destroying an object and moving a source or listener reach the mixer through an
 * engine frame, so those tests step engine.frame(0.0f), which advances no time. Clips are constant
 * where a level is to be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "audio_fixture.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine::test {
namespace {

using Source = AudioFixture;

TEST_F(Source, DeactivatedDisabledOrDestroyedSourcesFallSilent) {
    const auto clip = constantClip({0.2f}, 48000);
    AudioSource& a = addSource({.clip = clip}, "a");
    AudioSource& b = addSource({.clip = clip}, "b");
    AudioSource& c = addSource({.clip = clip}, "c");
    for (AudioSource* s : {&a, &b, &c}) {
        s->play();
        s->playOneShot(clip);
    }
    // Two voices for each of the three sources: its own and one one-shot.
    EXPECT_EQ(mixer.voiceCount(), 6);

    a.gameObject().setActive(false);
    b.setEnabled(false);
    engine.destroy(c.gameObject());
    // Completes the destruction of c, so from here on only a and b may be used.
    engine.frame(0.0f);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0);
    // Sources that are off are dropped from the mixer's list, not merely muted.
    EXPECT_EQ(mixer.sourceCount(), 0);
    for (float x : mix(64)) ASSERT_EQ(x, 0.0f);

    // A source that cannot play says so and stays silent.
    LogCapture log;
    // Each refused call logs once, which makes two messages: a's object is inactive and b is
    // disabled.
    a.play();
    b.playOneShot(clip);
    EXPECT_EQ(log.count("cannot play"), 2);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());

    // Back on, they play again when asked (play-on-awake was off).
    a.gameObject().setActive(true);
    // Activating the object again does not resume the voice that was cut; only a new play() does.
    EXPECT_FALSE(a.isPlaying());
    a.play();
    EXPECT_FLOAT_EQ(mix(1)[0], 0.2f);
}

TEST_F(Source, PlayOnAwakeStartsOnlyAtTheFirstEnable) {
    AudioSource& music =
        addSource({.clip = rampClip(1000), .volume = 0.2f, .loop = true, .playOnAwake = true});
    EXPECT_TRUE(music.isPlaying());
    // Disabling cuts the voice, and enabling again must not count as a second awakening.
    music.setEnabled(false);
    music.setEnabled(true);
    EXPECT_FALSE(music.isPlaying());

    // Fields set by a prefab's builder are seen when its hooks run.
    Prefab jingle{"jingle", [](Scene& scene) -> GameObject& {
                      GameObject& o = scene.createObject("jingle");
                      // The component is added before its clip and flag are set. If its hooks ran
                      // at this point they would see no clip and play-on-awake off, so
                      // instantiate() has to hold them back until the builder returns.
                      auto& s = o.addComponent<AudioSource>();
                      s.setClip(rampClip(1000));
                      s.setPlayOnAwake(true);
                      return o;
                  }};
    EXPECT_TRUE(engine.instantiate(jingle).getComponent<AudioSource>()->isPlaying());
}

TEST_F(Source, EmptyClipsPlayNothing) {
    // Three ways to have nothing to play: no clip at all, a clip of zero length and a null
    // one-shot. None may create a voice.
    AudioSource& s = addSource({.playOnAwake = true});
    EXPECT_FALSE(s.isPlaying());
    s.setClip(silenceClip("none", 0.0f));
    s.play();
    s.playOneShot(nullptr);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(Source, PlayPicksAmongTheClipsTakesWithTheEngineRandom) {
    const auto one = constantClip({0.1f}, 100), two = constantClip({0.2f}, 100),
               three = constantClip({0.3f}, 100);
    // The cue's own samples are the first take, and the two further clips are alternatives that
    // play() may choose instead.
    const auto cue = sampledClip("cue", one->values(), {two, three});
    AudioSource& s = addSource({.clip = cue});
    auto heard = [&] {
        std::vector<float> levels;
        for (int i = 0; i < 30; ++i) {
            s.play();
            // Every play() restarts the source, so the first sample mixed tells which take was
            // chosen: 0.1, 0.2 or 0.3.
            levels.push_back(mix(1).front());
        }
        return levels;
    };
    engine.random().seed(11);
    const std::vector<float> first = heard();
    for (float want : {0.1f, 0.2f, 0.3f})
        EXPECT_NE(std::count_if(first.begin(), first.end(),
                                [&](float x) { return std::abs(x - want) < 1e-4f; }),
                  0)
            << "take " << want << " never played";
    // Going back to the same seed must repeat all 30 choices, which holds only if play() draws
    // from the engine's random and from no other source of chance.
    engine.random().seed(11);
    EXPECT_EQ(heard(), first) << "the same seed plays the same takes";
}

TEST(ClipFactory, WritesAWavFileOfTheClip) {
    const auto tone = toneClip("a", 440.0f, 0.5f, 0.5f);
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("stomptown-wav-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "tone.wav";
    ASSERT_TRUE(writeWav(*tone, file));
    // A 44-byte header and two bytes for each mono sample: 24000 frames make 48044 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2u * static_cast<unsigned>(tone->frames()));
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "tone.wav.part"));
    // A missing folder makes the write fail; it is not created.
    EXPECT_FALSE(writeWav(*tone, dir / "no-such-folder" / "x.wav"));
    const ClipLevels l = levelsOf(*tone);
    EXPECT_NEAR(l.peak, 0.5f, 1e-3f);
    // The root mean square of a sine is its peak over the square root of two, here about 0.354.
    EXPECT_NEAR(l.rms, 0.5f / std::sqrt(2.0f), 1e-3f);
    EXPECT_FLOAT_EQ(l.seconds, 0.5f);
    std::filesystem::remove_all(dir);
}

TEST(ClipFactory, MakesTheSoundsAskedFor) {
    const auto tone = toneClip("a", 440.0f, 1.0f, 0.5f, 0.01f);
    ASSERT_EQ(tone->frames(), AudioClip::kSampleRate);
    int rising = 0;
    float peak = 0.0f;
    const std::vector<float> t = tone->values();
    for (std::size_t i = 1; i < t.size(); ++i) {
        // Counts the steps from below zero to zero or above, one per cycle. The start of the first
        // cycle has no sample before it, hence the tolerance of one.
        rising += t[i - 1] < 0.0f && t[i] >= 0.0f;
        peak = std::max(peak, std::fabs(t[i]));
    }
    EXPECT_NEAR(rising, 440, 1);
    EXPECT_NEAR(peak, 0.5f, 1e-3f);
    EXPECT_EQ(t.front(), 0.0f);
    EXPECT_EQ(t.back(), 0.0f);  // faded out

    const auto noise = noiseClip("n", 0.5f, 0.3f, 7);
    // The seed alone decides the noise: the same seed gives identical samples, another seed
    // different ones.
    EXPECT_EQ(noise->samples, noiseClip("n", 0.5f, 0.3f, 7)->samples);
    EXPECT_NE(noise->samples, noiseClip("n", 0.5f, 0.3f, 8)->samples);
    double sum = 0.0;
    for (float x : noise->values()) {
        ASSERT_LE(std::fabs(x), 0.3f);
        sum += x;
    }
    // An average near zero shows that the noise is not shifted to one side.
    EXPECT_NEAR(sum / noise->frames(), 0.0, 0.01);

    const auto quiet = silenceClip("s", 0.25f, 2);
    EXPECT_EQ(quiet->channels, 2);
    // Frames are counted per channel: 0.25 s at 48000 is 12000 frames, although the clip has two
    // channels.
    EXPECT_EQ(quiet->frames(), 12000);
    EXPECT_FLOAT_EQ(quiet->lengthSeconds(), 0.25f);
    // A negative length gives an empty clip.
    EXPECT_EQ(silenceClip("bad", -1.0f)->frames(), 0);
}

// Positioned sources, heard from a listener at the origin whose right is +x: full volume within
// 5 m, silent from 25 m, the far ear fading as the source moves to one side.
TEST_F(Source, PositionedSourcesPanAndFadeFromTheListener) {
    struct Case {
        const char* where;
        Vec3 at;
        float left, right;
    };
    // The fade is linear between the two distances: at 10 m it is 1 - (10 - 5) / 20 = 0.75, so 0.4
    // becomes 0.3. The far ear loses the sideways part of the direction: at {3, 0, 3} that is
    // 0.707, which leaves about 0.117 on the left, while the distance of 4.24 m costs nothing. On
    // the listener itself there is no direction, and the sound must stay centred.
    const Case cases[] = {
        {"ahead, near", {0, 0, 3}, 0.4f, 0.4f},
        {"on the listener", {0, 0, 0}, 0.4f, 0.4f},
        {"right, a quarter faded", {10, 0, 0}, 0.0f, 0.3f},
        {"left, a quarter faded", {-10, 0, 0}, 0.3f, 0.0f},
        {"ahead and right", {3, 0, 3}, 0.4f * (1.0f - 0.70710678f), 0.4f},
        {"beyond the far distance", {0, 0, 30}, 0.0f, 0.0f},
    };
    GameObject& ears = engine.activeScene().createObject("ears");
    ears.addComponent<AudioListener>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        AudioSource& s = addSource({.clip = constantClip({0.4f}, 48000),
                                    .spatial = true,
                                    .minDistance = 5.0f,
                                    .maxDistance = 25.0f});
        s.transform().setPosition(c.at);
        s.play();
        // Passes the new position on to the mixer without moving the clock.
        engine.frame(0.0f);
        const auto out = mix(4);
        EXPECT_NEAR(out[0], c.left, 1e-4f);
        EXPECT_NEAR(out[1], c.right, 1e-4f);
        engine.destroy(s.gameObject());
        engine.frame(0.0f);
    }

    // A source that moves is heard from where it stands now; one made plain again is centred.
    AudioSource& s =
        addSource({.clip = constantClip({0.4f}, 48000), .loop = true, .spatial = true});
    s.transform().setPosition({-200, 0, 0});
    s.play();
    engine.frame(0.0f);
    EXPECT_NEAR(mix(4)[0], 0.0f, 1e-4f) << "out of hearing";
    s.transform().setPosition({2, 0, 0});
    engine.frame(0.0f);
    auto out = mix(4);
    EXPECT_NEAR(out[0], 0.0f, 1e-4f);
    EXPECT_NEAR(out[1], 0.4f, 1e-4f);
    // Takes effect in the very next mix, with no frame in between.
    s.setSpatial(false);
    out = mix(4);
    EXPECT_NEAR(out[0], 0.4f, 1e-4f);
    EXPECT_NEAR(out[1], 0.4f, 1e-4f);

    // Without a listener a positioned source plays as a plain one.
    s.setSpatial(true);
    // An inactive listener counts as none, so the source at 2 m to the right is heard equally on
    // both sides.
    ears.setActive(false);
    engine.frame(0.0f);
    out = mix(4);
    EXPECT_NEAR(out[0], 0.4f, 1e-4f);
    EXPECT_NEAR(out[1], 0.4f, 1e-4f);
}

// A positioned source moved and restarted between two frame steps (a cue sent to where it
// happens) is heard from its new place at once, not for a frame from its old one.
TEST_F(Source, ARestartedPositionedSourceIsHeardFromItsNewPlaceAtOnce) {
    GameObject& ears = engine.activeScene().createObject("ears");
    ears.addComponent<AudioListener>();
    engine.frame(0.0f);  // the listener reports where it stands
    AudioSource& s = addSource({.clip = constantClip({0.4f}, 48000),
                                .spatial = true,
                                .minDistance = 5.0f,
                                .maxDistance = 25.0f});
    s.transform().setPosition({-10, 0, 0});
    s.play();
    engine.frame(0.0f);
    auto out = mix(4);
    EXPECT_NEAR(out[0], 0.3f, 1e-4f);
    EXPECT_NEAR(out[1], 0.0f, 1e-4f);
    s.transform().setPosition({10, 0, 0});
    // No frame follows the move, so play() itself has to work out the new placing. Otherwise the
    // output would still be 0.3 on the left and 0 on the right.
    s.play();
    out = mix(4);
    EXPECT_NEAR(out[0], 0.0f, 1e-4f);
    EXPECT_NEAR(out[1], 0.3f, 1e-4f);
}

// Distances that are not numbers (or below 0) count as 0, whether given at creation or later:
// 10 m ahead, faded from 0 to 25 m.
TEST_F(Source, BadDistancesCountAsZeroFromSettingsAndSetter) {
    // Every comparison with NaN is false, so a plain test for values below 0 would let it through.
    const float nan = std::nanf("");
    GameObject& ears = engine.activeScene().createObject("ears");
    ears.addComponent<AudioListener>();
    engine.frame(0.0f);  // the listener reports where it stands
    for (const bool viaSetter : {false, true}) {
        SCOPED_TRACE(viaSetter ? "setDistances" : "Settings");
        AudioSource& s = addSource({.clip = constantClip({0.4f}, 48000),
                                    .spatial = true,
                                    .minDistance = viaSetter ? 5.0f : nan,
                                    .maxDistance = 25.0f});
        if (viaSetter) s.setDistances(nan, 25.0f);
        s.transform().setPosition({0, 0, 10});
        s.play();
        engine.frame(0.0f);
        const auto out = mix(4);
        EXPECT_NEAR(out[0], 0.24f, 1e-4f);
        EXPECT_NEAR(out[1], 0.24f, 1e-4f);
        engine.destroy(s.gameObject());
        engine.frame(0.0f);
    }
}

}  // namespace
}  // namespace engine::test
