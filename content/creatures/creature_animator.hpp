#pragma once
// The animator controller every playable creature shares: the parameters and states the
// creature controller reads and writes.
#include <memory>

#include "engine/animation/animator_controller.hpp"

namespace content {

std::shared_ptr<const engine::AnimatorController> creatureAnimator();

}  // namespace content
