/*
 * Gives a knocked crate the gas cylinder cue, played where it stands.
 */
#include "game/world/city/box.hpp"

namespace game {

void Box::playCue() {
    playSource(&LevelSounds::Gascylindersource);
}

}  // namespace game
