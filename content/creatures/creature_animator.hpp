#pragma once
// The animator controller every playable creature shares: the parameters and states the
// creature controller reads and writes. The walk carries root motion at `walkSpeed` metres per
// second at a forward amount of 1 (the controller's top speed), so that whenever the
// controller stops writing the body's velocity (breathing fire, dead) the states' own motion
// (none) brings the body to a stand. One table per walking speed.
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.hpp"

namespace content {

std::shared_ptr<const engine::AnimatorController> creatureAnimator(float walkSpeed = 6.0f);

// Names for scene files: "CreatureAnimator:6" is the table of walking speed 6. A name of
// another form gives null; a table not made by creatureAnimator has no name.
std::shared_ptr<const engine::AnimatorController> creatureAnimatorNamed(std::string_view name);
std::string creatureAnimatorName(const engine::AnimatorController* table);

}  // namespace content
