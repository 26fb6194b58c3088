#pragma once
// The ears of the game: put it on the main camera, and positioned sources pan and fade by where
// they stand from it. One at a time; disabling it leaves positioned sources unpanned.
#include "engine/core/behaviour.hpp"

namespace engine {

class AudioListener : public Behaviour {
  public:
    void lateUpdate() override;
    void onDisable() override;
};

}  // namespace engine
