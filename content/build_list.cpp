#include "content/build_list.hpp"

#include "content/ads/ad_scenes.hpp"
#include "content/city/city_scenes.hpp"
#include "content/demo/demo_scenes.hpp"
#include "content/sandbox/sandbox_scene.hpp"

namespace content {

void registerScenes(engine::SceneList& list) {
    ads::registerScenes(list);
    demo::registerScenes(list);
    sandbox::registerScene(list);
    city::registerScenes(list);
}

}  // namespace content
