#pragma once
// The loading-bar sequence of every background load to a game-play scene: time scale 1, the
// loading panel shown, the scene loaded with activation held back while the bar follows the
// progress, the bar full from 0.9 on and the switch allowed once the full bar has been drawn.
//
// A load that cannot start (a number the build list lacks) or whose builder fails hides the
// panel again, says why in the log and leaves the game on its scene. A press while a load runs
// is ignored, so two loads never start a frame apart.
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"

namespace game {

// True while `load` is on its way (started and neither switched nor failed).
bool loadRunning(const std::shared_ptr<engine::SceneLoad>& load);

// Starts the sequence for scene `number` on `owner`, keeping the load in `asyn`. False when a
// load is already running there or the scene cannot be loaded.
bool startLoadingBar(engine::Behaviour& owner, int number,
                     const engine::Handle<engine::GameObject>& panel,
                     const engine::Handle<engine::Image>& filling,
                     std::shared_ptr<engine::SceneLoad>& asyn);

}  // namespace game
