/*
 * Gives a knocked railing its metal sound, played where it stands.
 */
#include "game/world/city/metal_fence.hpp"

namespace game {

void MetalFence::playCue() {
    playSource(&LevelSounds::MetalFenceSource);
}

}  // namespace game
