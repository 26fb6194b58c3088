#pragma once
// One score pop-up label: switched on, it jitters a little around its resting place and
// switches itself off after DestroyTime seconds.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class ScorePopup : public engine::Behaviour {
  public:
    // Seconds a label stays visible.
    float DestroyTime = 1.0f;
    // The largest random offset per axis, taken each time the label is switched on.
    engine::Vec3 RandomizeIntensity{0.0f};

    void awake() override;
    void onEnable() override;

    // Switches the label's object off; reached by a delayed call by name.
    void disableObject();

    const engine::CallTable& callTable() const override;

  private:
    // Where the label stood when it was first switched on. Offsets are taken around it, so a
    // label reused many times does not drift away.
    engine::Vec3 restingPlace_{0.0f};
};

}  // namespace game
