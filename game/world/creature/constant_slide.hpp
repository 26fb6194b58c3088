#pragma once
// Slides its object at a constant world velocity.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class Movement : public engine::Behaviour {
  public:
    // World units per second.
    engine::Vec3 movementVector{0.0f};

    void update() override;
};

}  // namespace game
