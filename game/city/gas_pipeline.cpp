/*
 * Plays the pipe's break cue from MetalFenceSource, the source the fences use too.
 */
#include "game/city/gas_pipeline.hpp"

namespace game {

void GasPipeline::playCue() {
    playSource(&AudioHandler::MetalFenceSource);
}

}  // namespace game
