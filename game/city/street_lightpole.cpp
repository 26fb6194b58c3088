#include "game/city/street_lightpole.hpp"

namespace game {

void StreetLightpole::playCue() {
    if (AudioHandler* a = AudioHandler::instance.get()) a->PlayPolesound();
}

}  // namespace game
