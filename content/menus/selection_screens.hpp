#pragma once
// The screens of the selection scene, built by selection_scene.cpp (city and family) and
// creature_screens.cpp (the three showrooms).
#include "content/menus/menu_backdrop.hpp"
#include "content/menus/menu_widgets.hpp"
#include "game/state/family.hpp"

namespace content::menus {

// A family's creature screen: its panel and its showroom of models.
struct CreatureScreen {
    GameObject* panel = nullptr;
    GameObject* showroom = nullptr;
};

// Built inactive; `backTo` is the family screen's panel, shown again by the back control.
CreatureScreen buildCreatureScreen(engine::Scene& scene, GameObject& canvas, game::Family family,
                                   const Backdrop& backdrop, const MenuSounds& sounds,
                                   GameObject& backTo);

// Where creature `index` stands in every showroom, and the camera's viewpoint of it.
engine::Vec3 standOf(int index);
engine::Vec3 viewOf(int index);
inline constexpr engine::Vec3 kViewAngles{6.0f, 0.0f, 0.0f};

}  // namespace content::menus
