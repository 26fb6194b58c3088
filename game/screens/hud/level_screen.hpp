#pragma once
// The in-level screen of a game-play scene: the registry of the labels, bars, counters and
// control groups that show the player what happens, and the level's dialogs (pause, failure,
// completion) with the ladder rules behind their buttons. The world (creature, props, eating,
// patrols) never reaches it: the screen listens to the world events (state/world_events.hpp);
// the level rules speak to it through the level events (state/level_events.hpp). One per
// game-play scene, published in `instance` when it is created (the objective finder beside it,
// the tests and the client's probes look the running screen up there; no rule reads it).
//
// level_screen.cpp: creation, start, the controls, the dialogs and their buttons.
// level_screen_levels.cpp: the objective set-up, the unlock, the next-level rules and the
// loading sequences.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/ui/widgets.hpp"
#include "game/state/family.hpp"

namespace game {

// The scene the screen's menu buttons go back to.
inline constexpr const char* kMainMenuScene = "MainMenu_ZR";

using engine::GameObject;
using engine::Handle;

class LevelScreen : public engine::Behaviour {
  public:
    // The scene's in-level screen; empty once its scene is gone. Test it before use.
    static inline Handle<LevelScreen> instance;
    static inline engine::StaticReset staticReset{instance};

    // Family markers, activated at creation for the level's family.
    Handle<GameObject> dinosaurMarker;
    Handle<GameObject> gorillaMarker;
    Handle<GameObject> snakeMarker;

    // Head-up display.
    Handle<GameObject> StaminaBar;
    Handle<engine::Image> HealthBar;
    Handle<engine::Image> dinoStamina, dinoBar, gorillaStamina, gorillaBar, snakeStamina, snakeBar;
    Handle<GameObject> ScoreBar, Controls, PauseButton, CameraButton;
    Handle<GameObject> pointsBar, levelingBar, infoButton;
    Handle<GameObject> messageText;
    Handle<GameObject> miniMap;
    // Mission-target groups of challenge levels 4 to 10 (0 to 4).
    std::vector<Handle<GameObject>> leveling;
    // Objective rows: 0 animals, 1 pedestrians, 2 mission buses, 3 mission buildings.
    std::vector<Handle<GameObject>> targets;
    // Objective counters: 0 for totalTarget, 1 for totalTarget1.
    std::vector<Handle<GameObject>> checkTargets;
    Handle<engine::Text> pedestriansText, animalsText;
    Handle<engine::Text> busesCountText, buildingsCountText;
    Handle<engine::Text> totalTargetText, totalTarget1Text;
    Handle<engine::Text> pointsText;

    // Dialogs. The completion camera is inactive during play; UIcanvas is the in-level
    // interface that the completion step hides (the dialogs stand outside it).
    Handle<GameObject> canvasCamera;
    Handle<GameObject> UIcanvas;
    Handle<GameObject> CompletePanel;
    Handle<GameObject> FailedPanel;
    Handle<GameObject> PausePanel;

    // Loading and sound.
    Handle<GameObject> load;
    Handle<engine::Image> filling;
    Handle<engine::Slider> loadingSlider;
    Handle<engine::Text> loadingText;
    std::shared_ptr<const engine::AudioClip> Buttonsound;

    // The creation step: marks the level's family, publishes the screen, clears the points,
    // opens the new level's one ending and listens to what the world shows on it.
    void awake() override;
    // Keeps the screen awake, sets up the chosen family's objectives and bar pictures.
    void start() override;

    // Hides (in this order) the camera button, the controls, the score bar, the pause button
    // and the stamina bar; ShowUI shows the same five in the same order.
    void ClearUI();
    void ShowUI();

    // The pause button: in free mode credits the level score not credited yet, then shows the
    // pause dialog, hides the controls and stops time.
    void PauseFromButton();
    // Shows the pause dialog and nothing else.
    void Pause_btn();
    void Resume_btn();
    // The failure dialog (time stopped), once per level and only if the level has not ended
    // otherwise.
    void Failed();
    void Restart();
    void Btn_Main();
    void Btn_Next();
    // Asks the rules whether the mission is done; a success shows here (LevelWon) and the
    // completion follows 3 seconds later.
    void checkSuccess();
    // The completion step (slow motion, dialog, orbiting camera, unlock, coins), once per
    // level and only if the level has not failed.
    void Complete();

    // Objective set-up of the family's current level.
    void dinoLeveling();
    void gorillaLeveling();
    void snakeLeveling();
    // Next-level rules.
    void dinoNextButton();
    void gorillaNextButton();
    void snakeNextButton();

    const engine::CallTable& callTable() const override;

    // Activates child 1 of the chosen creature of every chosen family.
    void showSuccessEffect();

  protected:
    // The background load in progress.
    std::shared_ptr<engine::SceneLoad> asyn;

  private:
    void setUpObjectives(Family family);
    void unlockNextLevel(Family family);
    void nextButton(Family family);
    void playButtonSound();
    void listenToTheWorld();
    void listenToTheRules();

    // The loading-bar sequence to a game-play scene, and the slider load to the creature
    // selection.
    engine::Sequence LoadScene();
    engine::Sequence LoadScene2();
    engine::Sequence LoadScene1();
    engine::Sequence loadingBar(int sceneNumber);
};

}  // namespace game
