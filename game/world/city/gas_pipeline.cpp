/*
 * Gives a knocked pipe the metal fence cue, played where it stands.
 */
#include "game/world/city/gas_pipeline.hpp"

namespace game {

void GasPipeline::playCue() {
    playSource(&LevelSounds::MetalFenceSource);
}

}  // namespace game
