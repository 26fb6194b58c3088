#pragma once
// A corn stalk: pushed over once, it scores and rustles on every touch of the creature or a
// female walker until it vanishes.
#include "game/world/city/prop.hpp"

namespace game {

class corn : public Prop {
  public:
    float score = 0.0f;

    void onCollisionEnter(const engine::Collision& c) override;
    void removeRigidbody() override;

  private:
    static constexpr float kPush = 25.0f;
};

}  // namespace game
