#include "game/city/gas_pipeline.hpp"

#include "engine/core/transform.hpp"

namespace game {

void GasPipeline::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get())
        a->playMetalFenceSound(transform().position());
}

}  // namespace game
