/*
 * Plays the railing's break cue from MetalFenceSource where the railing stands.
 */
#include "game/city/metal_fence.hpp"

namespace game {

void MetalFence::playCue() {
    playSource(&AudioHandler::MetalFenceSource);
}

}  // namespace game
