#include "game/city/street_lightpole.hpp"

#include "engine/core/transform.hpp"

namespace game {

void StreetLightpole::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get()) a->PlayPolesound(transform().position());
}

}  // namespace game
