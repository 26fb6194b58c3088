#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/level_sounds.hpp"

namespace game {
namespace {

using engine::AudioSource;
using engine::Vec3;

// A clip of one level throughout, so that what each ear hears can be read off the mix.
Clip level(float value) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = "level";
    c->setValues(std::vector<float>(engine::AudioClip::kSampleRate * 2, value));
    return c;
}

// Low enough that the largest volume measured here, 5, gives 0.5 and stays below full scale.
constexpr float kLevel = 0.1f;

// The handler at the origin, heard from a camera there looking along +z (its right is +x).
struct SoundCues : ::testing::Test {
    engine::Engine engine;
    engine::AudioMixer& mixer = engine.addService<engine::AudioMixer>(engine);
    // Where the world finds the level's sound-cue player, as the game's start-up installs it.
    LevelCues& cues = engine.addService<LevelCues>();
    LevelSounds* handler = nullptr;
    engine::GameObject& camera = engine.activeScene().createObject("Main Camera");

    SoundCues() {
        camera.addComponent<engine::AudioListener>();
        auto hold = engine.holdHooks();  // clips are set before the handler's creation step runs
        auto& h = engine.activeScene().createObject("AudioHandler").addComponent<LevelSounds>();
        h.bgMusic = engine::toneClip("music", 220, 5.0f);
        h.TreeClip = engine::noiseClip("tree", 1.0f);
        for (Clip* c :
             {&h.MetalFenceClip, &h.DinosaurSound, &h.CarCollisonClip, &h.HouseCollisionClip,
              &h.Helpsound, &h.SoundFemale, &h.Failed, &h.Complete, &h.Loading_Sound})
            *c = level(kLevel);
        hold.end();
        handler = &h;
        engine.frame(0.0f);  // the camera's listener tells the mixer where it stands
    }

    // The loudest sample each ear gets from a short block, after a frame has told the mixer
    // where the camera stands.
    std::pair<float, float> heard() {
        // A frame of zero length passes on a moved camera without letting game time run.
        engine.frame(0.0f);
        // Interleaved stereo: 480 frames of two samples, left at even indices and right at odd
        // ones. Mixing them also advances what is playing by 480 frames.
        std::vector<float> out(2 * 480);
        mixer.mix(out.data(), 480);
        float left = 0, right = 0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            left = std::max(left, std::abs(out[i]));
            right = std::max(right, std::abs(out[i + 1]));
        }
        return {left, right};
    }
};

TEST_F(SoundCues, BuildsTheTwentySourcesInOrderAndStartsTheMusic) {
    ASSERT_EQ(levelSounds(engine), handler);
    // The interface sounds on the handler itself, flat; each world sound on a child of its own
    // named after it, positioned. Both in the order they were built.
    const auto flat = handler->gameObject().getComponents<AudioSource>();
    const std::vector<const Source*> flatOrder{
        &handler->bgMusicAudioSource, &handler->buttonClickSource, &handler->FailedClickSource,
        &handler->CompleteClickSource, &handler->LoadingSoundSource};
    ASSERT_EQ(flat.size(), flatOrder.size());
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_EQ(flat[i], flatOrder[i]->get()) << i;
        EXPECT_FALSE(flat[i]->spatial()) << i;
    }
    const std::vector<std::pair<const char*, const Source*>> worldOrder{
        {"DinsaurSoundSource", &handler->DinsaurSoundSource},
        {"HornClickSource", &handler->HornClickSource},
        {"WoodenClipSource", &handler->WoodenClipSource},
        {"StreetLightSource", &handler->StreetLightSource},
        {"BarrelClipSource", &handler->BarrelClipSource},
        {"MetalFenceSource", &handler->MetalFenceSource},
        {"MailBoxSource", &handler->MailBoxSource},
        {"BrickWallCollisionSource", &handler->BrickWallCollisionSource},
        {"Gascylindersource", &handler->Gascylindersource},
        {"Treesoundsource", &handler->Treesoundsource},
        {"CarsoundSource", &handler->CarsoundSource},
        {"HousesoundSource", &handler->HousesoundSource},
        {"PoleSource", &handler->PoleSource},
        {"HelpSource", &handler->HelpSource},
        {"FemalesoundSource", &handler->FemalesoundSource}};
    const auto children = handler->transform().children();
    ASSERT_EQ(children.size(), worldOrder.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(worldOrder[i].first);
        EXPECT_EQ(children[i]->gameObject().name(), worldOrder[i].first);
        const auto own = children[i]->gameObject().getComponents<AudioSource>();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0], worldOrder[i].second->get());
        EXPECT_TRUE(own[0]->spatial());
    }

    struct Expect {
        const Source* source;
        float volume;
        bool loop;
    };
    const Expect table[] = {
        {&handler->DinsaurSoundSource, 2, false}, {&handler->bgMusicAudioSource, 0.2f, true},
        {&handler->MetalFenceSource, 3, false},   {&handler->LoadingSoundSource, 1, true},
        {&handler->Gascylindersource, 4, false},  {&handler->HousesoundSource, 5, false}};
    for (const Expect& e : table) {
        EXPECT_FLOAT_EQ(e.source->get()->volume(), e.volume);
        EXPECT_EQ(e.source->get()->loop(), e.loop);
    }
    EXPECT_TRUE(handler->bgMusicAudioSource->isPlaying());
    EXPECT_FALSE(handler->DinsaurSoundSource->isPlaying());
}

// As playMusic is used here, 0 and -1 start the music and -2 stops it.
TEST_F(SoundCues, MusicCuesAndRestartVersusOverlap) {
    handler->playMusic(0);
    EXPECT_TRUE(handler->bgMusicAudioSource->isPlaying());
    std::vector<float> block(2 * 4800);
    mixer.mix(block.data(), 4800);  // 0.1 s in
    // The bound sits a little under the 0.1 s mixed, to leave room for rounding.
    EXPECT_GT(handler->bgMusicAudioSource->time(), 0.09f);
    handler->playMusic(-2);
    EXPECT_FALSE(handler->bgMusicAudioSource->isPlaying());
    handler->playMusic(-1);
    EXPECT_TRUE(handler->bgMusicAudioSource->isPlaying());
    // Exact equality works because nothing is mixed between the restart and this check.
    EXPECT_EQ(handler->bgMusicAudioSource->time(), 0.0f) << "restarted from the beginning";

    handler->playMetalFenceSound();
    mixer.mix(block.data(), 4800);
    // The first hit is 0.1 s in by now, so a time of zero afterwards can come only from a restart.
    handler->playMetalFenceSound();  // a second hit cuts the first off
    EXPECT_EQ(handler->MetalFenceSource->voiceCount(), 1);
    EXPECT_EQ(handler->MetalFenceSource->time(), 0.0f);
    handler->PlayTreesound();  // a different sound overlaps
    EXPECT_TRUE(handler->MetalFenceSource->isPlaying());
    EXPECT_TRUE(handler->Treesoundsource->isPlaying());
}

TEST_F(SoundCues, EmptyClipsAndTheButtonCueAreSilent) {
    engine::LogCapture log;
    handler->playMusic(-2);  // the music off: any other sound would show in the mix
    handler->playButtonClickSound();
    handler->playHornClickSound();  // no horn clip in this scene
    // Every source of the player: the interface ones on it, the world ones on its children.
    const auto sources = handler->gameObject().getComponentsInChildren<AudioSource>(true);
    EXPECT_EQ(sources.size(), 20u);
    for (auto* s : sources) EXPECT_FALSE(s->isPlaying()) << s->gameObject().name();
    EXPECT_EQ(heard(), std::make_pair(0.0f, 0.0f)) << "a block of silence";

    // The woman's cry has its clip: it plays (and says so in the log).
    handler->PlayFemaleSound();
    EXPECT_TRUE(log.contains("Play"));
    EXPECT_TRUE(handler->FemalesoundSource->isPlaying());
    EXPECT_NEAR(heard().first, kLevel, 1e-4f);
    handler->FemalesoundSource->stop();
    EXPECT_TRUE(handler->callByName("PlayRaorSound"));
    EXPECT_TRUE(handler->DinsaurSoundSource->isPlaying());
}

// Each world cue at the creature's feet, where the follow camera keeps it (12 m ahead, 8 m
// below), then far off to the camera's right.
TEST_F(SoundCues, WorldCuesPanAndFadeFromTheCamera) {
    handler->playMusic(-2);
    struct Case {
        const char* cue;
        std::function<void(const Vec3&)> play;
        const Source* source;
        float volume;
    };
    LevelSounds& h = *handler;
    const Case cases[] = {
        {"fence", [&](const Vec3& at) { h.playAt(h.MetalFenceSource, at); }, &h.MetalFenceSource,
         3},
        {"car", [&](const Vec3& at) { h.playAt(h.CarsoundSource, at); }, &h.CarsoundSource, 3},
        {"house", [&](const Vec3& at) { h.playAt(h.HousesoundSource, at); }, &h.HousesoundSource,
         5},
        {"man's cry", [&](const Vec3& at) { h.playAt(h.HelpSource, at); }, &h.HelpSource, 1},
        {"woman's cry", [&](const Vec3& at) { h.PlayFemaleSound(at); }, &h.FemalesoundSource, 1},
        {"roar", [&](const Vec3& at) { h.playAt(h.DinsaurSoundSource, at); }, &h.DinsaurSoundSource,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        c.play({0, -8, 12});
        const auto [nearLeft, nearRight] = heard();
        EXPECT_NEAR(nearLeft, kLevel * c.volume, 1e-4f) << "full volume at the creature";
        EXPECT_NEAR(nearRight, nearLeft, 1e-4f) << "straight ahead: centred";

        c.play({45, 0, 0});
        const auto [farLeft, farRight] = heard();
        EXPECT_GT(farRight, farLeft) << "louder on the right";
        EXPECT_LT(farRight, nearRight) << "and fainter than at the creature";
        EXPECT_GT(farRight, 0.0f) << "but still heard";

        c.play({400, 0, 0});
        const auto [outLeft, outRight] = heard();
        EXPECT_EQ(outLeft + outRight, 0.0f) << "out of hearing";
        (*c.source)->stop();
    }
}

TEST_F(SoundCues, InterfaceCuesStayCentredWhereverTheCameraIs) {
    handler->playMusic(-2);
    camera.transform().setPosition({200, 0, 50});
    camera.transform().setEulerAngles({0, 90, 0});
    LevelSounds& h = *handler;
    struct Case {
        const char* cue;
        std::function<void()> play;
        const Source* source;
    };
    const Case cases[] = {{"fail", [&] { h.playFailSound(); }, &h.FailedClickSource},
                          {"complete", [&] { h.playCompleteSound(); }, &h.CompleteClickSource},
                          {"loading", [&] { h.playLoadingSound(); }, &h.LoadingSoundSource}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        c.play();
        const auto [left, right] = heard();
        EXPECT_NEAR(left, kLevel, 1e-4f);
        EXPECT_NEAR(right, kLevel, 1e-4f);
        (*c.source)->stop();
    }
    handler->playMusic(-1);
    const auto [left, right] = heard();
    EXPECT_GT(left, 0.0f);
    EXPECT_NEAR(left, right, 1e-4f) << "the music too";
}

TEST_F(SoundCues, ASecondTriggerElsewhereCutsTheFirstOffAndACueByNamePlaysAtTheHandler) {
    handler->playMusic(-2);
    engine::AudioSource& fence = *handler->MetalFenceSource;
    handler->playAt(handler->MetalFenceSource, {-40, 0, 0});
    std::vector<float> block(2 * 4800);
    // Lets the first hit get under way, so that the restart shows in the time.
    mixer.mix(block.data(), 4800);
    handler->playAt(handler->MetalFenceSource, {40, 0, 0});
    EXPECT_EQ(fence.voiceCount(), 1) << "one sound, moved";
    EXPECT_EQ(fence.time(), 0.0f) << "restarted";
    auto [left, right] = heard();
    // The first hit was 40 m to the left. Silence in that ear shows no voice was left behind
    // there.
    EXPECT_EQ(left, 0.0f) << "heard only from its new place";
    EXPECT_GT(right, 0.0f);

    // From a scene control or an animation event, with no place: where the handler stands.
    handler->transform().setPosition({-30, 0, 5});
    EXPECT_TRUE(handler->callByName("playMetalFenceSound"));
    // The source was last at x = 40, so the cue by name has to bring it back to the handler
    // instead of playing where it was left.
    EXPECT_EQ(fence.transform().position(), handler->transform().position());
    std::tie(left, right) = heard();
    // The handler now stands to the left of the camera, which is still at the origin.
    EXPECT_GT(left, right);
    EXPECT_EQ(fence.voiceCount(), 1);
}

}  // namespace
}  // namespace game
