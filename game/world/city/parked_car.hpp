#pragma once
// A parked car: struck by the creature's body or head it scores at once, whether the creature
// walks or stands, and is replaced by its burnt-out wreck.
#include "engine/core/prefab.hpp"
#include "game/world/city/prop.hpp"

namespace game {

class ParkedCar : public Prop {
  public:
    float score = 1.0f;
    engine::Prefab ExplodedCar;

    // ParkedCar want every frame the device can draw.
    void start() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void removeRigidbody() override;

  private:
    static constexpr float kPush = 25.0f;
};

}  // namespace game
