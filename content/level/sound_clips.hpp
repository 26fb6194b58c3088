#pragma once
// The level's sound-cue player with made-up clips, until recorded sounds exist.
#include "engine/core/scene.hpp"

namespace content {

void addSoundCuePlayer(engine::Scene& scene);

}  // namespace content
