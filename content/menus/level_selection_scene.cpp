// The level selection: the three families' panels of level cards are its scene file; the
// streets are built by their components as the scene wakes.
#include "content/menus/menu_scenes.hpp"
#include "engine/scenefile/scene_file.hpp"

namespace content::menus {

inline constexpr const char* kLevelSelectionFile = "scenes/level_selection.toml";

void buildLevelSelection(engine::Scene& s) {
    engine::loadSceneFile(s, kLevelSelectionFile);
}

}  // namespace content::menus
