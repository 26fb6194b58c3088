/*
 * Ties each menu scene's number and name to the function that builds it.
 */
#include "content/menus/menu_scenes.hpp"

namespace content::menus {

void registerScenes(engine::SceneList& list) {
    list.add(kMainMenu, kMainMenuName, buildMainMenu);
    list.add(kSelection, kSelectionName, buildSelection);
    list.add(kLevelSelection, kLevelSelectionName, buildLevelSelection);
}

}  // namespace content::menus
