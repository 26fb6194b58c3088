#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/city/audio_handler.hpp"

namespace game {
namespace {

using engine::AudioSource;

struct SoundCues : ::testing::Test {
    engine::Engine engine;
    engine::AudioMixer& mixer = engine.addService<engine::AudioMixer>(engine);
    AudioHandler* handler = nullptr;

    SoundCues() {
        auto hold = engine.holdHooks();  // clips are set before the handler's creation step runs
        auto& h = engine.activeScene().createObject("AudioHandler").addComponent<AudioHandler>();
        h.bgMusic = engine::toneClip("music", 220, 5.0f);
        h.MetalFenceClip = engine::toneClip("fence", 440, 1.0f);
        h.TreeClip = engine::noiseClip("tree", 1.0f);
        h.DinosaurSound = engine::toneClip("roar", 110, 1.0f);
        hold.end();
        handler = &h;
    }
    ~SoundCues() override { AudioHandler::instance.reset(); }
};

TEST_F(SoundCues, BuildsTheTwentySourcesInOrderAndStartsTheMusic) {
    ASSERT_EQ(AudioHandler::instance.get(), handler);
    const auto sources = handler->gameObject().getComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 20u);
    EXPECT_EQ(sources[0], handler->DinsaurSoundSource.get());
    EXPECT_EQ(sources[1], handler->bgMusicAudioSource.get());
    EXPECT_EQ(sources[19], handler->FemalesoundSource.get());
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

TEST_F(SoundCues, MusicCuesAndRestartVersusOverlap) {
    handler->playMusic(0);
    EXPECT_TRUE(handler->bgMusicAudioSource->isPlaying());
    std::vector<float> block(2 * 4800);
    mixer.mix(block.data(), 4800);  // 0.1 s in
    EXPECT_GT(handler->bgMusicAudioSource->time(), 0.09f);
    handler->playMusic(-2);
    EXPECT_FALSE(handler->bgMusicAudioSource->isPlaying());
    handler->playMusic(-1);
    EXPECT_TRUE(handler->bgMusicAudioSource->isPlaying());
    EXPECT_EQ(handler->bgMusicAudioSource->time(), 0.0f) << "restarted from the beginning";

    handler->playMetalFenceSound();
    mixer.mix(block.data(), 4800);
    handler->playMetalFenceSound();  // a second hit cuts the first off
    EXPECT_EQ(handler->MetalFenceSource->voiceCount(), 1);
    EXPECT_EQ(handler->MetalFenceSource->time(), 0.0f);
    handler->PlayTreesound();  // a different sound overlaps
    EXPECT_TRUE(handler->MetalFenceSource->isPlaying());
    EXPECT_TRUE(handler->Treesoundsource->isPlaying());
}

TEST_F(SoundCues, EmptyClipsAndTheButtonCueAreSilent) {
    engine::LogCapture log;
    handler->playButtonClickSound();
    handler->playHornClickSound();  // no horn clip in this scene
    for (auto* s : handler->gameObject().getComponents<AudioSource>())
        EXPECT_TRUE(s == handler->bgMusicAudioSource.get() || !s->isPlaying());
    handler->PlayFemaleSound();
    EXPECT_TRUE(log.contains("Play"));
    EXPECT_TRUE(handler->callByName("PlayRaorSound"));
    EXPECT_TRUE(handler->DinsaurSoundSource->isPlaying());
}

}  // namespace
}  // namespace game
