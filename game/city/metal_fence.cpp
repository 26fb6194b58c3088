#include "game/city/metal_fence.hpp"

#include "engine/core/transform.hpp"

namespace game {

void MetalFence::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get())
        a->playMetalFenceSound(transform().position());
}

}  // namespace game
