#pragma once
// Keeps its object (the camera) at a fixed horizontal offset from a target, at its own height,
// easing towards the spot each frame. The rotation is left as the scene set it.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace game {

class CameraFollow : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> target;

    void start() override;
    void update() override;

    const engine::CallTable& callTable() const override;

  private:
    float XOffset = 0.0f;
    float ZOffset = 0.0f;
};

}  // namespace game
