/*
 * Hands one scene list to each content area in turn, and each area adds its own scenes to it. The
 * calls pass nothing but the list, so an area chooses its own numbers and names; a new area joins
 * through a further call here.
 */
#include "content/build_list.hpp"

#include "content/ads/ad_scenes.hpp"
#include "content/city/city_scenes.hpp"
#include "content/demo/demo_scenes.hpp"
#include "content/effects/effects_stage.hpp"
#include "content/gallery/gallery_scene.hpp"
#include "content/gallery/icon_scene.hpp"
#include "content/gallery/portrait_scene.hpp"
#include "content/inhabitants/test_ground.hpp"
#include "content/menus/menu_scenes.hpp"
#include "content/sandbox/sandbox_scene.hpp"

namespace content {

void registerScenes(engine::SceneList& list) {
    ads::registerScenes(list);
    demo::registerScenes(list);
    sandbox::registerScene(list);
    gallery::registerScene(list);
    gallery::registerPortrait(list);
    gallery::registerIcon(list);
    inhabitants::registerScenes(list);
    city::registerScenes(list);
    menus::registerScenes(list);
    effects::registerStage(list);
}

}  // namespace content
