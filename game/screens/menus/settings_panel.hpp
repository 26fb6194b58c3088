#pragma once
// The settings panel (sound on and off, the graphics quality preset, the music control) and
// the camera component that sets the view distance from the saved quality.
//
// The sound-off choice and the quality preset are saved and applied when the game starts
// (applySavedSettings), not only when the panel is opened. The music control switches the
// background music alone, saved too; the level's sound-cue player reads it when it starts.
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class Engine;
}

namespace game {

using engine::GameObject;
using engine::Handle;

class SettingsPanel : public engine::Behaviour {
  public:
    // True while all sound is switched off.
    static inline bool issound = false;
    // True while the background music is switched off.
    static inline bool ismusic = false;
    static inline engine::StaticReset staticReset{issound, ismusic};
    Handle<GameObject> soundON, soundOFF;
    // The music control's label, which shows whether the music is on.
    Handle<engine::Text> musicLabel;

    void start() override;

    void Soundfun();
    void Musicfun();
    // Selects quality preset `num`, clamped to the presets there are, and saves it.
    void QualityFun(int num);
    void Low() { QualityFun(0); }
    void Medium() { QualityFun(1); }
    void High() { QualityFun(2); }

    // At start-up: the saved sound-off choice and quality preset.
    static void applySavedSettings(engine::Engine& engine);
    // Once the window knows its OpenGL renderer: on the first start (no preset saved yet) picks
    // the preset for the machine (a software renderer gets Low), applies and saves it as the
    // settings panel would. A saved choice is kept. Returns the level in force.
    static int chooseQualityForMachine(engine::Engine& engine, std::string_view glRenderer);

    const engine::CallTable& callTable() const override;

  private:
    void showSoundState();
    void showMusicState();
};

class CameraQuality : public engine::Behaviour {
  public:
    Handle<engine::Camera> cam;

    void awake() override;
    void onEnable() override;
    void qualityset();

    const engine::CallTable& callTable() const override;

  private:
    // The distance the scene gave the camera: the quarter is taken of it, once.
    float sceneFar_ = 0.0f;
};

}  // namespace game
