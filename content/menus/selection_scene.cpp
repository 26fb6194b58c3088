// The selection scene: the city screen, the family screen and the three creature screens are
// its scene file; the streets and the creatures on show are built by their components as the
// scene wakes, and a family chosen before skips straight to its creatures.
#include "content/menus/menu_scenes.hpp"
#include "engine/scenefile/scene_file.hpp"

namespace content::menus {

inline constexpr const char* kSelectionFile = "scenes/selection.toml";

void buildSelection(engine::Scene& s) {
    engine::loadSceneFile(s, kSelectionFile);
}

}  // namespace content::menus
