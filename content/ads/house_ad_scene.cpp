/*
 * Registers the house-ad scene by number and name, with a lambda that fills it from its scene
 * file.
 */
#include "content/ads/ad_scenes.hpp"
#include "engine/scenefile/scene_file.hpp"
#include "game/screens/ads/house_network.hpp"

namespace content::ads {

void registerHouseAdScene(engine::SceneList& list) {
    list.add(kHouseAdNumber, game::HouseNetwork::kSceneName,
             [](engine::Scene& s) { engine::loadSceneFile(s, kHouseAdFile); });
}

}  // namespace content::ads
