#include "game/city/metal_fence.hpp"

namespace game {

void MetalFence::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get()) a->playMetalFenceSound();
}

}  // namespace game
