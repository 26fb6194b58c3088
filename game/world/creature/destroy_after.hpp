#pragma once
// Removes its object a set time after it starts.
#include "engine/core/behaviour.hpp"

namespace game {

class DestroyAfter : public engine::Behaviour {
  public:
    // Lifetime in seconds.
    float value = 0.0f;

    void start() override;
};

}  // namespace game
