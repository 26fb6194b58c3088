#pragma once
// The props that are knocked over without scoring and stay where they fell: electricity poles,
// umbrellas and bus stops. Once settled they are static again and can be knocked loose again.
#include "game/world/city/prop.hpp"

namespace game {

class SettlingProp : public Prop {
  public:
    void onCollisionEnter(const engine::Collision& c) override;
    void removeRigidbody() override;

  protected:
    static constexpr float kPush = 25.0f;
};

}  // namespace game
