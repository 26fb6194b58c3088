/*
 * Registers the ad keeper and the house ad overlay under their scene file names.
 */
#include "game/screens/ads/ads_types.hpp"

#include "game/screens/ads/ad_keeper.hpp"
#include "game/screens/ads/house_ad_overlay.hpp"

namespace game {

void registerAdsTypes(engine::TypeRegistry& r) {
    r.add<AdKeeper>("FBEventHandler");
    r.add<HouseAdOverlay>("HouseAdOverlay");
}

}  // namespace game
