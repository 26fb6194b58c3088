#include "game/city/wood_fence.hpp"

namespace game {

void WoodFence::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get()) a->playMetalFenceSound();
}

}  // namespace game
