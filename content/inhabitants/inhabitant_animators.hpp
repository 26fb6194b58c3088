#pragma once
// The animator controllers the inhabitants share: walkers (a "Run" bool), ragdolls (the
// get-up triggers) and enemy units ("Attack3", "Idle").
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.hpp"

namespace content::inhabitants {

std::shared_ptr<const engine::AnimatorController> walkerAnimator();
std::shared_ptr<const engine::AnimatorController> ragdollAnimator();
std::shared_ptr<const engine::AnimatorController> enemyAnimator();

// Names for scene files: "WalkerAnimator", "RagdollAnimator", "EnemyAnimator". Another name
// gives null; a table not made here has no name ("").
std::shared_ptr<const engine::AnimatorController> inhabitantAnimatorNamed(std::string_view name);
std::string inhabitantAnimatorName(const engine::AnimatorController* table);

}  // namespace content::inhabitants
