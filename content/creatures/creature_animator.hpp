#pragma once
// The animator controller every playable creature shares: the parameters and states the
// creature controller reads and writes. The walk carries root motion at `walkSpeed` metres per
// second at a forward amount of 1 (the controller's top speed), so that whenever the
// controller stops writing the body's velocity (breathing fire, dead) the states' own motion
// (none) brings the body to a stand. One table per walking speed.
#include <memory>

#include "engine/animation/animator_controller.hpp"

namespace content {

std::shared_ptr<const engine::AnimatorController> creatureAnimator(float walkSpeed = 6.0f);

}  // namespace content
