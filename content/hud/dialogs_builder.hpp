#pragma once
// The in-level screen's dialogs and level-flow pieces: the mission panel and the pause, failure
// and completion dialogs (from scenes/dialogs.toml, wired here to the screen and given their
// keys), the objective rows with their counters, the loading panel, the level score checker
// and the completion camera.
//
// The dialogs stand on a canvas of their own, above the in-level canvas, because the
// completion step hides the in-level canvas (UIcanvas) while its dialog shows.
#include "engine/core/scene.hpp"

namespace game {
class Game_Dailogue;
class GameHandler;
class StatementHandler;
class ControlsCard;
}  // namespace game

namespace content {

struct Hud;

struct Dialogs {
    engine::GameObject* canvas = nullptr;
    game::GameHandler* scoreChecker = nullptr;
    game::StatementHandler* statement = nullptr;
    engine::GameObject* completionCamera = nullptr;
    game::ControlsCard* controlsCard = nullptr;
};

// Adds the dialogs to a built in-level screen and wires its buttons.
Dialogs buildDialogs(engine::Scene& scene, const Hud& hud);

}  // namespace content
