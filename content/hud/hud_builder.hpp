#pragma once
// The in-level screen of the game-play scenes, read from content/scenes/hud.toml: a canvas
// with the on-screen stick and buttons, the energy and stamina bars, the score bar, pause and
// camera buttons, the message line, the minimap and the failure panel, registered on a
// Game_Dailogue, and the level's GameManager.
#include <string>

#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/widgets.hpp"
#include "game/missions/game_dailogue.hpp"

namespace content {

struct Hud {
    engine::GameObject* canvas = nullptr;
    game::Game_Dailogue* screen = nullptr;
    // Parent of the per-creature attack buttons (inside the controls).
    engine::GameObject* attackButtons = nullptr;
    // The Jump control, for the scene to bind the grounded jump to.
    engine::Button* jumpButton = nullptr;
    engine::GameObject* failPanel = nullptr;
    // One creature's attack button (content/prefabs/attack_button.toml).
    engine::Prefab attackButton;
};

inline constexpr const char* kHudFile = "scenes/hud.toml";
inline constexpr const char* kAttackButtonFile = "prefabs/attack_button.toml";

// Loads the screen into the scene (throws engine::SceneFileError when a file is bad); the
// family markers and the attack buttons are added by the scene.
Hud buildHud(engine::Scene& scene);

// An attack button named `name` under the screen's attack buttons, inactive.
engine::GameObject& addAttackButton(engine::Scene& scene, const Hud& hud, const std::string& name);

}  // namespace content
