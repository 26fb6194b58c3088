#pragma once
// Spins its object steadily about the chosen local axes.
#include "engine/core/behaviour.hpp"

namespace game {

class Spin : public engine::Behaviour {
  public:
    bool x = false;
    bool y = false;
    bool z = false;
    // Degrees per second.
    float speed = 5.0f;

    void update() override;
};

}  // namespace game
