#pragma once
// The dino selection screen. Its static fields carry the player's choice into the
// game-play scene and outlive every scene.
#include "engine/core/behaviour.hpp"
#include "engine/core/static_reset.hpp"

namespace game {

class Dino_Selection_ZR : public engine::Behaviour {
  public:
    // The dino to play: the level content activates Players[playerSelectionIndex].
    static inline int playerSelectionIndex = 0;
    // The dino the screen opens on while browsing or after a suggestion.
    static inline int checkAnimal = 0;
    static inline engine::StaticReset staticReset{playerSelectionIndex, checkAnimal};
};

}  // namespace game
