#include "game/city/gas_pipeline.hpp"

namespace game {

void GasPipeline::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get()) a->playMetalFenceSound();
}

}  // namespace game
