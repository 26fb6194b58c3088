#pragma once
// A piece of brick wall: the creature's body or tail knocks it down (it falls under its own
// weight) and it stays where it fell. An enemy walking into a loose piece sets it falling again.
#include "game/world/city/prop.hpp"

namespace game {

class BrickWall : public Prop {
  public:
    float Score = 0.0f;

    void onCollisionEnter(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;
    void removeRigidbody() override;

  private:
    // Loose and not yet settled.
    bool check = false;
};

}  // namespace game
