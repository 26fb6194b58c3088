#pragma once
// The in-level screen's dialogs and level-flow pieces, all in scenes/dialogs.toml: the mission
// panel, the pause, failure and completion dialogs with their keys, the objective rows with
// their counters, the loading panel, the controls card, the level score checker and the
// completion camera.
//
// The dialogs stand on a canvas of their own, above the in-level canvas, because the
// completion step hides the in-level canvas (UIcanvas) while its dialog shows.
#include "engine/core/scene.hpp"

namespace game {
class LevelGoals;
class MissionBriefing;
class ControlsCard;
}  // namespace game

namespace content {

// What the level and the tests reach of the dialogs file.
struct Dialogs {
    engine::GameObject* canvas = nullptr;
    game::LevelGoals* scoreChecker = nullptr;
    game::MissionBriefing* statement = nullptr;
    engine::GameObject* completionCamera = nullptr;
    game::ControlsCard* controlsCard = nullptr;
};

}  // namespace content
