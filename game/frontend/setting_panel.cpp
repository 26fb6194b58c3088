/*
 * Applies and saves the sound, music and graphics choices, and turns the saved view rule into
 * camera distances. The preferences store links the two classes: SettingPanel writes the quality
 * level and its view rule, and camera_quality_set reads the rule. The rule must therefore be saved
 * before the cameras are refreshed. Both issound and ismusic are true when the sound or music is
 * switched off.
 */
#include "game/frontend/setting_panel.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "game/frontend/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

constexpr int kSoundOn = keys::SwitchedOn;
constexpr int kSoundOff = keys::SwitchedOff;

// The view-distance rule each preset asks of camera_quality_set: low 200, medium a quarter of
// the scene's distance, high the scene's distance.
int viewRuleOf(int level) {
    // Level 0 and below give rule 0, level 1 gives rule 2, and level 2 and above give rule 3. Rule
    // 1 is not produced here, though qualityset accepts it and treats it like 0.
    if (level <= 0) return 0;
    if (level == 1) return 2;
    return 3;
}

void setInteractable(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.get())
        if (auto* b = o->getComponent<engine::Button>()) b->interactable = on;
}

// Cameras of the scene take a new view distance at once.
void refreshCameras(engine::Scene& scene) {
    // Inactive objects are skipped; their cameras read the saved rule in onEnable when they are
    // switched on.
    for (const auto& o : scene.objects())
        if (o->activeInHierarchy())
            if (auto* q = o->getComponent<camera_quality_set>()) q->qualityset();
}

void pauseAudio(engine::Engine& e, bool paused) {
    if (auto* mixer = e.service<engine::AudioMixer>()) mixer->setPaused(paused);
}

}  // namespace

void SettingPanel::applySavedSettings(engine::Engine& e) {
    auto* store = e.service<engine::PrefsStore>();
    if (!store) return;
    // Only the saved off value pauses the audio; any other number leaves it playing.
    issound = store->getInt(keys::Sound) == kSoundOff;
    pauseAudio(e, issound);
    ismusic = store->getInt(keys::Music) == kSoundOff;
    // Without a saved level the platform keeps the one it already has.
    if (store->hasKey(keys::QualityLevel))
        if (auto* platform = e.service<engine::Platform>())
            platform->quality().setQualityLevel(store->getInt(keys::QualityLevel));
}

int SettingPanel::chooseQualityForMachine(engine::Engine& e, std::string_view glRenderer) {
    auto* platform = e.service<engine::Platform>();
    auto* store = e.service<engine::PrefsStore>();
    if (!platform) return 0;
    engine::QualitySettings& quality = platform->quality();
    // A saved level marks the choice as already made, so later starts report the current level and
    // change nothing.
    if (!store || store->hasKey(keys::QualityLevel)) return quality.qualityLevel();
    // The level returned by setQualityLevel is the one saved, not the one requested, and the view
    // rule is derived from that same value so the two keys agree.
    const int level = quality.setQualityLevel(quality.levelForRenderer(glRenderer));
    store->setInt(keys::QualityLevel, level);
    store->setInt(keys::quality_check, viewRuleOf(level));
    refreshCameras(e.activeScene());
    engine::log().info(
        "first start on renderer '{}': graphics quality '{}' (the settings change it)", glRenderer,
        quality.current().name);
    return level;
}

void SettingPanel::start() {
    const int saved = prefs(*this).getInt(keys::Sound);
    // A saved value that is neither on nor off leaves both controls as active or inactive as the
    // scene has them.
    if (saved == kSoundOn || saved == kSoundOff) {
        game::setActive(soundON, true);
        game::setActive(soundOFF, true);
    }
    issound = saved == kSoundOff;
    showSoundState();
    ismusic = prefs(*this).getInt(keys::Music) == kSoundOff;
    showMusicState();
}

void SettingPanel::showSoundState() {
    // Read like the graphics row: the lit (pressable) control is the state in force, and
    // pressing it switches to the other one.
    setInteractable(soundOFF, issound);
    setInteractable(soundON, !issound);
}

// Pressed while sound plays, this sets issound to true, pauses the mixer, saves the off value and
// makes soundOFF the pressable control.
void SettingPanel::Soundfun() {
    engine::PrefsStore& store = prefs(*this);
    issound = !issound;
    pauseAudio(engine(), issound);
    store.setInt(keys::Sound, issound ? kSoundOff : kSoundOn);
    showSoundState();
}

void SettingPanel::showMusicState() {
    setText(musicLabel, ismusic ? "MUSIC: OFF" : "MUSIC: ON");
}

void SettingPanel::Musicfun() {
    ismusic = !ismusic;
    prefs(*this).setInt(keys::Music, ismusic ? kSoundOff : kSoundOn);
    showMusicState();
}

void SettingPanel::QualityFun(int num) {
    engine::log().debug("{}", num);
    auto* platform = engine().service<engine::Platform>();
    // Without a platform the number is only kept from going negative, so -1 is saved as 0.
    const int level = platform ? platform->quality().setQualityLevel(num) : std::max(num, 0);
    engine::PrefsStore& store = prefs(*this);
    store.setInt(keys::QualityLevel, level);
    store.setInt(keys::quality_check, viewRuleOf(level));
    refreshCameras(scene());
}

const engine::CallTable& SettingPanel::callTable() const {
    using S = SettingPanel;
    static const engine::CallTable table = engine::CallTable::of<S>(
        Behaviour::callTable(),
        {{"Soundfun", &S::Soundfun},
         {"Musicfun", &S::Musicfun},
         {"Low", &S::Low},
         {"Medium", &S::Medium},
         {"High", &S::High}},
        {{"soundON", &S::soundON}, {"soundOFF", &S::soundOFF}, {"musicLabel", &S::musicLabel}});
    return table;
}

void camera_quality_set::awake() {
    if (!cam) cam = getComponent<engine::Camera>();
    // The scene's own distance is kept before any rule changes it. Rule 2 divides this stored
    // value, so with 1000 it gives 250 however often it is applied.
    if (engine::Camera* c = cam.get()) sceneFar_ = c->farClipPlane;
}

// With no rule saved yet, the camera waits 13 seconds before reading it. A refresh in the meantime
// applies the rule at once and cancels that wait.
void camera_quality_set::onEnable() {
    if (prefs(*this).hasKey(keys::quality_check))
        qualityset();
    else
        invoke("qualityset", 13.0f);
}

void camera_quality_set::qualityset() {
    if (engine::Camera* c = cam.get()) {
        switch (prefs(*this).getInt(keys::quality_check)) {
            case 0:
            case 1:
                c->farClipPlane = 200.0f;
                break;
            case 2:
                c->farClipPlane = sceneFar_ / 4.0f;
                break;
            case 3:
                c->farClipPlane = sceneFar_;
                break;
            // An unknown rule leaves the current distance alone.
            default:
                break;
        }
    }
    cancelInvoke("qualityset");
}

const engine::CallTable& camera_quality_set::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<camera_quality_set>(
        Behaviour::callTable(), {{"qualityset", &camera_quality_set::qualityset}},
        {{"cam", &camera_quality_set::cam}});
    return table;
}

}  // namespace game
