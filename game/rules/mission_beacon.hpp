#pragma once
// The radiation signal over a mission target: its object swells and shrinks, one pulse every
// `period` seconds, so the player can spot the target from afar.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class MissionBeacon : public engine::Behaviour {
  public:
    float period = 1.2f;
    // Scale factors of the object's own scale at the two ends of a pulse.
    float smallest = 0.7f;
    float largest = 1.3f;

    void awake() override;
    void update() override;

    // Where in its pulse the beacon is, 0 (smallest) to 1 (largest).
    float pulse() const;

    const engine::CallTable& callTable() const override;

  private:
    engine::Vec3 baseScale_{1.0f};
    float time_ = 0.0f;
};

}  // namespace game
