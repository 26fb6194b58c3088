#pragma once
// The in-level screen of the game-play scenes, read whole from content/scenes/hud.toml (a
// canvas with the on-screen stick and buttons and their key caps, the energy and stamina bars,
// the score bar, camera button, the message line and the minimap) and scenes/dialogs.toml (the
// screen's LevelScreen, the pause button, the objectives and the dialogs).
#include <string>

#include "content/hud/dialogs_builder.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widgets.hpp"
#include "game/screens/hud/level_screen.hpp"

namespace content {

struct Hud {
    engine::GameObject* canvas = nullptr;
    game::LevelScreen* screen = nullptr;
    // Parent of the per-creature attack buttons (inside the controls).
    engine::GameObject* attackButtons = nullptr;
    // The Jump control, for the scene to bind the grounded jump to.
    engine::Button* jumpButton = nullptr;
    // One creature's attack button (content/prefabs/attack_button.toml).
    engine::Prefab attackButton;
    // The mission panel, objectives, dialogs, score checker and completion camera.
    Dialogs dialogs;
};

inline constexpr const char* kHudFile = "scenes/hud.toml";
inline constexpr const char* kAttackButtonFile = "prefabs/attack_button.toml";
inline constexpr const char* kDialogsFile = "scenes/dialogs.toml";
// The failure panel and the GameManager, loaded by the level over the dialogs.
inline constexpr const char* kFailPanelFile = "scenes/fail_panel.toml";

// Loads the screen into the scene (throws engine::SceneFileError when a file is bad); the
// family markers and the attack buttons are added by the scene.
Hud buildHud(engine::Scene& scene);

// An attack button named `name` under the screen's attack buttons, inactive.
engine::GameObject& addAttackButton(engine::Scene& scene, const Hud& hud, const std::string& name);

// Code-built UI pieces (the menus, the popup pool): an element anchored at (ax, ay) of its
// parent (0..1, y up), offset and sized in reference pixels ...
engine::RectTransform& uiElement(engine::Scene& scene, engine::GameObject& parent,
                                 const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                                 engine::Vec2 size);

// ... and a round on-screen button with a label.
engine::GameObject& labelledButton(engine::Scene& scene, engine::GameObject& parent,
                                   const std::string& name, const std::string& label,
                                   engine::Vec2 anchor, engine::Vec2 offset, engine::Color color);

}  // namespace content
