#pragma once
// A building: the creature's head shakes it twice; the third blow brings it down in a cloud of
// dust (it sinks through the street while it shakes) and it is gone three seconds later. Every
// other blow shakes it.
#include "engine/core/prefab.hpp"
#include "game/world/city/prop.hpp"

namespace game {

class Building : public Prop {
  public:
    float Score = 3.5f;
    engine::Prefab BuildingExplosionEffect;

    void onCollisionEnter(const engine::Collision& c) override;
    void removeRigidbody() override;

    // Starts the shake and stops it a second later.
    void BuildingRotation();
    // Stops the shake; reached by a delayed call by name.
    void OFFRotation();

    int blows() const { return AttackingHit; }

    const engine::CallTable& callTable() const override;

  private:
    static constexpr int kCollapseBlow = 3;
    static constexpr float kShakeTime = 1.0f;
    static constexpr float kCollapseTime = 3.0f;

    void collapse();

    int AttackingHit = 0;
};

}  // namespace game
