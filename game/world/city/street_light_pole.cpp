/*
 * Picks the cue by handing playSource() a pointer to a LevelSounds member.
 */
#include "game/world/city/street_light_pole.hpp"

namespace game {

void StreetLightPole::playCue() {
    playSource(&LevelSounds::PoleSource);
}

}  // namespace game
