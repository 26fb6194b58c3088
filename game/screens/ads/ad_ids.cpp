/*
 * Builds the ad placements from build settings once, on first use, for all callers.
 */
#include "game/screens/ads/ad_ids.hpp"

namespace game {

const AdIDs& AdIDs::fromBuild() {
    static const AdIDs ids{STOMPTOWN_AD_INTERSTITIAL_1, STOMPTOWN_AD_INTERSTITIAL_2,
                           STOMPTOWN_AD_INTERSTITIAL_3, STOMPTOWN_AD_VIDEO};
    return ids;
}

}  // namespace game
