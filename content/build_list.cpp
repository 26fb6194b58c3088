#include "content/build_list.hpp"

#include "content/demo/demo_scenes.hpp"
#include "content/menus/menu_scenes.hpp"
#include "content/sandbox/sandbox_scene.hpp"

namespace content {

void registerScenes(engine::SceneList& list) {
    // Until the menus and cities exist, the start-up scene is the engine demo.
    demo::registerScenes(list);
    sandbox::registerScene(list);
    menus::registerScenes(list);
    // Until the cities are in the build list, the sandbox stands in for both.
    if (!list.find(4)) list.add(4, "City1", sandbox::build);
    if (!list.find(5)) list.add(5, "City2", sandbox::build);
}

}  // namespace content
