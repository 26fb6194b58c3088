/*
 * The fence's cue is played from the MetalFenceSource of LevelSounds.
 */
#include "game/world/city/wood_fence.hpp"

namespace game {

void WoodFence::playCue() {
    playSource(&LevelSounds::MetalFenceSource);
}

}  // namespace game
