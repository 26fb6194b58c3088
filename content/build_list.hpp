#pragma once
// The game's build list: every scene by number and name.
#include "engine/core/scene.hpp"

namespace content {

void registerScenes(engine::SceneList& list);

}  // namespace content
