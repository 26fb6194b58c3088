// The settings panel: the sound switch and its saved choice across a relaunch, the music
// switch, the quality presets clamped and saved, and the camera's view distance.
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/clip_factory.hpp"
#include "game/screens/menus/settings_panel.hpp"
#include "game/state/saved_keys.hpp"
#include "game/world/city/level_sounds.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

class Settings : public MenuTest {
  protected:
    void openSettings() {
        store.setInt(keys::MyDailyReward, 2099001);
        open("MainMenu_ZR");
        tap("SettingsButton");
    }
    bool interactable(const std::string& name) {
        return must(name, "SettingsPanel").getComponent<engine::Button>()->interactable;
    }
    bool paused(engine::Engine& e) { return e.require<engine::AudioMixer>().paused(); }
};

TEST_F(Settings, TheSoundSwitchTurnsAllSoundOffAndOnAgain) {
    // The lit control is the state in force; pressing it switches to the other.
    openSettings();
    EXPECT_TRUE(interactable("SoundOn"));
    EXPECT_FALSE(interactable("SoundOff"));
    tap("SoundOn", "SettingsPanel");
    EXPECT_TRUE(SettingsPanel::issound);
    EXPECT_TRUE(paused(engine));
    EXPECT_EQ(store.getInt(keys::Sound), 2);
    EXPECT_TRUE(interactable("SoundOff"));
    EXPECT_FALSE(interactable("SoundOn"));
    tap("SoundOff", "SettingsPanel");
    EXPECT_FALSE(SettingsPanel::issound);
    EXPECT_FALSE(paused(engine));
    EXPECT_EQ(store.getInt(keys::Sound), 1);
    EXPECT_TRUE(interactable("SoundOn"));
    EXPECT_FALSE(interactable("SoundOff"));
}

TEST_F(Settings, SoundOffSurvivesARelaunch) {
    openSettings();
    tap("SoundOn", "SettingsPanel");
    // A new run starts with sound on and the statics at their first values; the start-up
    // reads the saved choice.
    SettingsPanel::issound = false;
    engine.require<engine::AudioMixer>().setPaused(false);
    SettingsPanel::applySavedSettings(engine);
    EXPECT_TRUE(SettingsPanel::issound);
    EXPECT_TRUE(paused(engine));
    openSettings();
    EXPECT_TRUE(interactable("SoundOff"));
    EXPECT_FALSE(interactable("SoundOn"));
}

TEST_F(Settings, TheMusicSwitchMutesTheLevelsMusicAloneAndIsSaved) {
    // A level's sound-cue player, started as a level starts after the settings were left.
    const auto levelCues = [&] {
        auto hold = engine.holdHooks();
        auto& h = engine.activeScene().createObject("AudioHandler").addComponent<LevelSounds>();
        h.bgMusic = engine::toneClip("music", 220, 5.0f);
        h.Failed = engine::toneClip("fail", 440, 1.0f);
        hold.end();
        return &h;
    };
    openSettings();
    EXPECT_EQ(label("Label", "Music"), "MUSIC: ON");
    tap("Music", "SettingsPanel");
    EXPECT_TRUE(SettingsPanel::ismusic);
    EXPECT_EQ(store.getInt(keys::Music), 2);
    EXPECT_EQ(label("Label", "Music"), "MUSIC: OFF");
    EXPECT_FALSE(SettingsPanel::issound) << "sound effects are untouched";
    EXPECT_FALSE(paused(engine));
    EXPECT_TRUE(interactable("SoundOn"));

    LevelSounds* cues = levelCues();
    EXPECT_TRUE(cues->bgMusicAudioSource->isPlaying());
    EXPECT_TRUE(cues->bgMusicAudioSource->mute());
    cues->playFailSound();
    EXPECT_TRUE(cues->FailedClickSource->isPlaying());
    EXPECT_FALSE(cues->FailedClickSource->mute());

    // Opened again (as after a relaunch) it shows the saved choice; switched back on, the next
    // level's music plays.
    SettingsPanel::ismusic = false;
    openSettings();
    EXPECT_EQ(label("Label", "Music"), "MUSIC: OFF");
    tap("Music", "SettingsPanel");
    EXPECT_EQ(store.getInt(keys::Music), 1);
    EXPECT_EQ(label("Label", "Music"), "MUSIC: ON");
    EXPECT_FALSE(levelCues()->bgMusicAudioSource->mute());
}

TEST_F(Settings, QualityPresetsAreClampedSavedAndReadBack) {
    openSettings();
    auto& panel = *engine.activeScene().findComponent<SettingsPanel>();
    const struct { int asked, level; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        panel.QualityFun(c.asked);
        EXPECT_EQ(platform().quality().qualityLevel(), c.level);
        EXPECT_EQ(store.getInt(keys::QualityLevel), c.level);
    }
    tap("QualityMedium", "SettingsPanel");
    EXPECT_EQ(platform().quality().qualityLevel(), 1);
    // The next run starts on the default preset and reads the saved one.
    platform().quality().setQualityLevel(2);
    SettingsPanel::applySavedSettings(engine);
    EXPECT_EQ(platform().quality().qualityLevel(), 1);
}

TEST_F(Settings, TheFirstStartPicksThePresetForTheRendererAndASavedChoiceIsKept) {
    store.setInt(keys::MyDailyReward, 2099001);
    open("MainMenu_ZR");
    auto* camera = find("Main Camera")->getComponent<engine::Camera>();
    // A software renderer: Low, saved with its view distance, in force at once.
    EXPECT_EQ(SettingsPanel::chooseQualityForMachine(engine, "llvmpipe (LLVM 15.0.6, 256 bits)"),
              0);
    EXPECT_EQ(platform().quality().qualityLevel(), 0);
    EXPECT_EQ(store.getInt(keys::QualityLevel), 0);
    EXPECT_TRUE(store.hasKey(keys::quality_check));
    EXPECT_FLOAT_EQ(camera->farClipPlane, 200.0f) << "the camera need not wait 13 seconds";
    // The player raises it in the settings; the next start keeps that on the same machine.
    tap("SettingsButton");
    tap("QualityHigh", "SettingsPanel");
    platform().quality().setQualityLevel(0);
    SettingsPanel::applySavedSettings(engine);
    EXPECT_EQ(SettingsPanel::chooseQualityForMachine(engine, "llvmpipe (LLVM 15.0.6, 256 bits)"),
              2);
    EXPECT_EQ(platform().quality().qualityLevel(), 2);
    EXPECT_EQ(store.getInt(keys::QualityLevel), 2);
}

TEST_F(Settings, AGraphicsCardStartsAtTheTopPreset) {
    store.setInt(keys::MyDailyReward, 2099001);
    open("MainMenu_ZR");
    platform().quality().setQualityLevel(0);
    EXPECT_EQ(SettingsPanel::chooseQualityForMachine(engine, "NVIDIA GeForce RTX 3060/PCIe/SSE2"),
              2);
    EXPECT_EQ(store.getInt(keys::QualityLevel), 2);
}

TEST_F(Settings, TheViewDistanceFollowsThePreset) {
    openSettings();
    auto* camera = find("Main Camera")->getComponent<engine::Camera>();
    const float scene = 400.0f;
    auto& panel = *engine.activeScene().findComponent<SettingsPanel>();
    panel.QualityFun(0);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 200.0f);
    panel.QualityFun(1);
    EXPECT_FLOAT_EQ(camera->farClipPlane, scene / 4.0f);
    // Enabled again, it is still a quarter of the scene's distance, not of the current one.
    find("Main Camera")->setActive(false);
    engine.activeScene().rootObjects();
    for (auto* o : engine.activeScene().rootObjects())
        if (o->name() == "Main Camera") o->setActive(true);
    EXPECT_FLOAT_EQ(camera->farClipPlane, scene / 4.0f);
    panel.QualityFun(2);
    EXPECT_FLOAT_EQ(camera->farClipPlane, scene);
}

TEST_F(Settings, WithoutASavedQualityTheDistanceChangesAfterThirteenSeconds) {
    store.setInt(keys::MyDailyReward, 2099001);
    open("MainMenu_ZR");
    auto* camera = find("Main Camera")->getComponent<engine::Camera>();
    seconds(12.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 400.0f);
    seconds(1);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 200.0f);
}

}  // namespace
}  // namespace game::test
