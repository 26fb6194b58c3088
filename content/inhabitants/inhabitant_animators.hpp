#pragma once
// The animator controllers the inhabitants share: walkers (a "Run" bool), ragdolls (the
// get-up triggers) and enemy units ("Attack3", "Idle").
#include <memory>

#include "engine/animation/animator_controller.hpp"

namespace content::inhabitants {

std::shared_ptr<const engine::AnimatorController> walkerAnimator();
std::shared_ptr<const engine::AnimatorController> ragdollAnimator();
std::shared_ptr<const engine::AnimatorController> enemyAnimator();

}  // namespace content::inhabitants
