/*
 * Registers the ad components under the names that scene data uses to create them.
 */
#include "game/ads/ads_types.hpp"

#include "game/ads/fb_event_handler.hpp"
#include "game/ads/house_ad_overlay.hpp"

namespace game {

void registerAdsTypes(engine::TypeRegistry& r) {
    r.add<FBEventHandler>("FBEventHandler");
    r.add<HouseAdOverlay>("HouseAdOverlay");
}

}  // namespace game
