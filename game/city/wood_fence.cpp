#include "game/city/wood_fence.hpp"

#include "engine/core/transform.hpp"

namespace game {

void WoodFence::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get())
        a->playMetalFenceSound(transform().position());
}

}  // namespace game
