#pragma once
// The creatures as the menus show them: the playable rig with its own look per creature, held
// still (no controller, no input, a kinematic body), inactive until a screen shows it.
#include <string>

#include "engine/core/scene.hpp"
#include "engine/core/static_reset.hpp"
#include "game/state/family.hpp"

namespace content::menus {

inline constexpr int kCreaturesPerFamily = 10;

// The name the screens show for creature `index` of a family.
std::string creatureName(game::Family family, int index);

engine::GameObject& showroomModel(engine::Scene& scene, game::Family family, int index);

// The creature the player chose last in this run: of the family saved as chosen, else of the
// family last taken to the level selection (the level's menu control clears the family keys),
// else the first dinosaur.
struct ChosenCreature {
    game::Family family = game::Family::Dino;
    int index = 0;
};
ChosenCreature lastChosenCreature(const engine::Scene& scene);
// Called as the level selection opens with the family saved.
void rememberChosenFamily(const engine::Scene& scene);

}  // namespace content::menus
