/*
 * Plays the street light's break cue from PoleSource where the pole stands.
 */
#include "game/city/street_lightpole.hpp"

namespace game {

void StreetLightpole::playCue() {
    playSource(&AudioHandler::PoleSource);
}

}  // namespace game
