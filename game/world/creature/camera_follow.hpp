#pragma once
// Keeps its object (the camera) at a fixed horizontal offset from a target, at its own height,
// easing towards the spot each frame. The rotation is left as the scene set it.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace game {

class CameraFollow : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> target;

    void start() override;
    void update() override;

    // The offset from the target the camera eases to, as start() takes it from the placement:
    // a scene that places its camera again (another view, a swing round) hands it the new one.
    void setOffset(float x, float z) {
        XOffset = x;
        ZOffset = z;
    }
    engine::Vec2 offset() const { return {XOffset, ZOffset}; }

    const engine::CallTable& callTable() const override;

  private:
    float XOffset = 0.0f;
    float ZOffset = 0.0f;
};

}  // namespace game
