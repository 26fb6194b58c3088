#pragma once
// The in-level screen of the game-play scenes: a canvas with the on-screen stick and buttons,
// the energy and stamina bars, the score bar, pause and camera buttons, the message line and
// the minimap, registered on a Game_Dailogue.
#include <string>

#include "content/hud/dialogs_builder.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/rect_transform.hpp"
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
    // The mission panel, objectives, dialogs, score checker and completion camera.
    Dialogs dialogs;
};

// Builds the screen; the family markers and the attack buttons are added by the scene.
Hud buildHud(engine::Scene& scene);

// A UI element anchored at (ax, ay) of its parent (0..1, y up), offset and sized in reference
// pixels.
engine::RectTransform& uiElement(engine::Scene& scene, engine::GameObject& parent,
                                 const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                                 engine::Vec2 size);

// A round on-screen button with a label.
engine::GameObject& labelledButton(engine::Scene& scene, engine::GameObject& parent,
                                   const std::string& name, const std::string& label,
                                   engine::Vec2 anchor, engine::Vec2 offset, engine::Color color);

}  // namespace content
