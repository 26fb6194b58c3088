#pragma once
// The level's sound-cue player with the game's synthesised sounds: the roar of the family
// chosen and the music of the city chosen (from the saved choice keys).
#include "engine/core/scene.hpp"

namespace content {

void addSoundCuePlayer(engine::Scene& scene);

}  // namespace content
