#pragma once
// The creatures as the menus show them: the playable rig with its own look per creature, held
// still (no controller, no input, a kinematic body), inactive until a screen shows it.
#include <string>

#include "engine/core/scene.hpp"
#include "game/state/family.hpp"

namespace content::menus {

inline constexpr int kCreaturesPerFamily = 10;

// The name the screens show for creature `index` of a family.
std::string creatureName(game::Family family, int index);

engine::GameObject& showroomModel(engine::Scene& scene, game::Family family, int index);

}  // namespace content::menus
