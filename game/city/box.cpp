/*
 * Gives a knocked crate the same crash sound as the gas cylinder.
 */
#include "game/city/box.hpp"

namespace game {

void Box::playCue() {
    playSource(&AudioHandler::Gascylindersource);
}

}  // namespace game
