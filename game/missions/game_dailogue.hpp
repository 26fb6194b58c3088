#pragma once
// The in-level screen of a game-play scene: the registry of the labels, bars, counters and
// control groups through which the creature, the props, the eating step, the mission targets
// and the level rules write what the player sees. One per game-play scene, published in
// `instance` when it is created.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/ui/widgets.hpp"

namespace game {

using engine::GameObject;
using engine::Handle;

class Game_Dailogue : public engine::Behaviour {
  public:
    Game_Dailogue() : Game_Dailogue(Role::Screen) {}

    // The scene's in-level screen; empty once its scene is gone. Test it before use.
    static inline Handle<Game_Dailogue> instance;
    // Objective flag of challenge levels 1 to 3: raised by eating, cleared by the score check.
    static inline bool checkTarget = false;
    static inline engine::StaticReset staticReset{instance, checkTarget};

    // Family markers, activated at creation for the level's family.
    Handle<GameObject> checkDino_Selection_QV;
    Handle<GameObject> checkGorilla_Selection_QV;
    Handle<GameObject> checkSnake_Selection_QV;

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

    // Loading and sound.
    Handle<GameObject> load;
    Handle<engine::Image> filling;
    Handle<engine::Slider> loadingSlider;
    Handle<engine::Text> loadingText;
    std::shared_ptr<const engine::AudioClip> Buttonsound;

    // The creation step: marks the level's family, publishes the screen, clears the points.
    void awake() override;

    // Hides (in this order) the camera button, the controls, the score bar, the pause button
    // and the stamina bar; ShowUI shows the same five in the same order.
    void ClearUI();
    void ShowUI();

  protected:
    // A screen registers itself; a checker (GameHandler) shares the screen's references and
    // operations but never runs the screen's creation and start steps, so `instance` never
    // refers to it and the level set-up runs once per scene.
    enum class Role { Screen, Checker };
    explicit Game_Dailogue(Role role) : role_(role) {}
    bool isScreen() const { return role_ == Role::Screen; }

    // The background load in progress.
    std::shared_ptr<engine::SceneLoad> asyn;

  private:
    Role role_;
};

}  // namespace game
