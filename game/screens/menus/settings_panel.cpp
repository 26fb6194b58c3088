/*
 * Keeps the sound, music and graphics choices in the saved prefs and puts them into force. The
 * panel's buttons change a static flag or the quality level and save the result, while
 * applySavedSettings and chooseQualityForMachine work from the engine alone, with no panel needed.
 * Quality is saved under two keys: the preset level, and a view rule derived from it that
 * CameraQuality turns into a far clip plane. The rule has to be saved before the cameras are
 * refreshed, because they read it from the prefs.
 */
#include "game/screens/menus/settings_panel.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/common/menu_support.hpp"
#include "game/state/prefs_access.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

constexpr int kSoundOn = keys::SwitchedOn;
constexpr int kSoundOff = keys::SwitchedOff;

// The view-distance rule each preset asks of CameraQuality: low 200, medium a quarter of
// the scene's distance, high the scene's distance.
int viewRuleOf(int level) {
    // The results are case numbers of CameraQuality::qualityset(): level 0 gives 0, level 1 gives
    // 2, level 2 and up gives 3. Rule 1 is not produced here, though qualityset() treats it like
    // 0.
    if (level <= 0) return 0;
    if (level == 1) return 2;
    return 3;
}

void setInteractable(const Handle<GameObject>& object, bool on) {
    // An unset handle or an object without a Button is passed over.
    if (GameObject* o = object.get())
        if (auto* b = o->getComponent<engine::Button>()) b->interactable = on;
}

// Cameras of the scene take a new view distance at once.
void refreshCameras(engine::Scene& scene) {
    // Inactive objects can be skipped: their CameraQuality reads the saved rule in onEnable().
    for (const auto& o : scene.objects())
        if (o->activeInHierarchy())
            if (auto* q = o->getComponent<CameraQuality>()) q->qualityset();
}

void pauseAudio(engine::Engine& e, bool paused) {
    if (auto* mixer = e.service<engine::AudioMixer>()) mixer->setPaused(paused);
}

}  // namespace

void SettingsPanel::applySavedSettings(engine::Engine& e) {
    auto* store = e.service<engine::PrefsStore>();
    if (!store) return;
    // The flags are static, so the state set here is already there when a panel opens.
    issound = store->getInt(keys::Sound) == kSoundOff;
    pauseAudio(e, issound);
    ismusic = store->getInt(keys::Music) == kSoundOff;
    if (store->hasKey(keys::QualityLevel))
        if (auto* platform = e.service<engine::Platform>())
            platform->quality().setQualityLevel(store->getInt(keys::QualityLevel));
}

int SettingsPanel::chooseQualityForMachine(engine::Engine& e, std::string_view glRenderer) {
    auto* platform = e.service<engine::Platform>();
    auto* store = e.service<engine::PrefsStore>();
    if (!platform) return 0;
    engine::QualitySettings& quality = platform->quality();
    // A saved level marks a later start: it is kept and the renderer is not looked at. Without a
    // store the choice could not be remembered, so the current level stands as well.
    if (!store || store->hasKey(keys::QualityLevel)) return quality.qualityLevel();
    // The level reported back is the one saved and turned into the view rule, not the one asked
    // for.
    const int level = quality.setQualityLevel(quality.levelForRenderer(glRenderer));
    store->setInt(keys::QualityLevel, level);
    store->setInt(keys::quality_check, viewRuleOf(level));
    refreshCameras(e.activeScene());
    engine::log().info(
        "first start on renderer '{}': graphics quality '{}' (the settings change it)", glRenderer,
        quality.current().name);
    return level;
}

void SettingsPanel::start() {
    const int saved = prefs(*this).getInt(keys::Sound);
    // Any other saved value leaves the controls' active state as the scene has it, and counts as
    // sound on, because issound tests for off alone.
    if (saved == kSoundOn || saved == kSoundOff) {
        game::setActive(soundON, true);
        game::setActive(soundOFF, true);
    }
    issound = saved == kSoundOff;
    showSoundState();
    ismusic = prefs(*this).getInt(keys::Music) == kSoundOff;
    showMusicState();
}

void SettingsPanel::showSoundState() {
    // Read like the graphics row: the lit (pressable) control is the state in force, and
    // pressing it switches to the other one.
    setInteractable(soundOFF, issound);
    setInteractable(soundON, !issound);
}

void SettingsPanel::Soundfun() {
    engine::PrefsStore& store = prefs(*this);
    // From sound on, issound turns true, the mixer is paused, the off value is saved and soundOFF
    // becomes the pressable control.
    issound = !issound;
    pauseAudio(engine(), issound);
    store.setInt(keys::Sound, issound ? kSoundOff : kSoundOn);
    showSoundState();
}

void SettingsPanel::showMusicState() {
    setText(musicLabel, ismusic ? "MUSIC: OFF" : "MUSIC: ON");
}

void SettingsPanel::Musicfun() {
    // Only the flag, the key and the label change; the mixer is left alone, so other sounds go on.
    ismusic = !ismusic;
    prefs(*this).setInt(keys::Music, ismusic ? kSoundOff : kSoundOn);
    showMusicState();
}

void SettingsPanel::QualityFun(int num) {
    engine::log().debug("{}", num);
    auto* platform = engine().service<engine::Platform>();
    // Without a platform the number is still saved, but not below 0: -1 is stored as 0.
    const int level = platform ? platform->quality().setQualityLevel(num) : std::max(num, 0);
    engine::PrefsStore& store = prefs(*this);
    store.setInt(keys::QualityLevel, level);
    store.setInt(keys::quality_check, viewRuleOf(level));
    refreshCameras(scene());
}

const engine::CallTable& SettingsPanel::callTable() const {
    using S = SettingsPanel;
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

void CameraQuality::awake() {
    if (!cam) cam = getComponent<engine::Camera>();
    // Has to be read before qualityset() first changes the plane. With a scene distance of 1000,
    // medium gives 250 however often it is applied, and high can bring back the full 1000.
    if (engine::Camera* c = cam.get()) sceneFar_ = c->farClipPlane;
}

void CameraQuality::onEnable() {
    if (prefs(*this).hasKey(keys::quality_check))
        qualityset();
    else
        invoke("qualityset", 13.0f);
}

void CameraQuality::qualityset() {
    if (engine::Camera* c = cam.get()) {
        // For a scene distance of 1000, rules 0 and 1 give 200, rule 2 gives 250 and rule 3 gives
        // 1000; another value leaves the plane as it is.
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
            default:
                break;
        }
    }
    // A call made directly makes one still waiting from onEnable() needless.
    cancelInvoke("qualityset");
}

const engine::CallTable& CameraQuality::callTable() const {
    // The string is also the one given to invoke() and cancelInvoke(), so a rename has to change
    // them together.
    static const engine::CallTable table = engine::CallTable::of<CameraQuality>(
        Behaviour::callTable(), {{"qualityset", &CameraQuality::qualityset}},
        {{"cam", &CameraQuality::cam}});
    return table;
}

}  // namespace game
