#pragma once
// A shake switched by the enabled flag: while enabled the object rocks about `axis` (its own
// local axis) by up to `angle` degrees either way, one full swing every `period` seconds of
// scaled time; disabling it puts the rotation back as it found it. A turn that something else
// gives the object meanwhile in its parent's space (physics toppling it) is kept: the shake
// rides on top of it.
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class RotationTween : public Behaviour {
  public:
    Vec3 axis{0.0f, 0.0f, 1.0f};
    float angle = 3.0f;
    float period = 0.2f;

    const CallTable& callTable() const override;

    void onEnable() override;
    void onDisable() override;

    bool shaking() const { return serviceSlot_ >= 0; }
    // One frame of the shake; the TweenService calls it with the scaled frame time.
    void tick(float deltaTime);

  private:
    friend class TweenService;

    Quat base_{1.0f, 0.0f, 0.0f, 0.0f};
    Quat offset_{1.0f, 0.0f, 0.0f, 0.0f};
    // What the shake last wrote, to notice turns made by others.
    Quat written_{1.0f, 0.0f, 0.0f, 0.0f};
    double time_ = 0.0;
    std::int32_t serviceSlot_ = -1;
    bool reportedNoService_ = false;
};

}  // namespace engine
