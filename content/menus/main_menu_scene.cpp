// The main menu: the whole screen is its scene file; the street behind it and the creature on
// show are built by their components as the scene starts.
#include "content/menus/menu_scenes.hpp"
#include "engine/scenefile/scene_file.hpp"

namespace content::menus {

inline constexpr const char* kMainMenuFile = "scenes/main_menu.toml";

void buildMainMenu(engine::Scene& s) {
    engine::loadSceneFile(s, kMainMenuFile);
}

}  // namespace content::menus
