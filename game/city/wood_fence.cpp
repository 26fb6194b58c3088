/*
 * Plays the wooden fence's break cue from MetalFenceSource, shared with the railing.
 */
#include "game/city/wood_fence.hpp"

namespace game {

void WoodFence::playCue() {
    playSource(&AudioHandler::MetalFenceSource);
}

}  // namespace game
