#pragma once
// The controls card of the game-play scenes (keys, pad and touch for every in-level control)
// on the dialog canvas, above the mission panel and the pause dialog, and the pause dialog's
// button that opens it again.
#include "engine/core/scene.hpp"
#include "engine/scenefile/scene_file.hpp"

namespace game {
class ControlsCard;
}

namespace content {

// `dialogs` are the nodes of scenes/dialogs.toml (the canvas and the pause dialog).
game::ControlsCard& buildControlsCard(engine::Scene& scene, const engine::LoadedNodes& dialogs);

}  // namespace content
