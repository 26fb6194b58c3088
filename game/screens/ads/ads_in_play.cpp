/*
 * Adds and looks up the engine service that holds the run's mediation layer and ad keeper.
 */
#include "game/screens/ads/ads_in_play.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/screens/ads/ad_keeper.hpp"
#include "game/screens/ads/ad_mediation.hpp"

namespace game {

void installAdsInPlay(engine::Engine& engine) {
    if (!engine.service<AdsInPlay>()) engine.addService<AdsInPlay>();
}

AdsInPlay* adsInPlay(engine::Engine& engine) {
    AdsInPlay* ads = engine.service<AdsInPlay>();
    if (!ads) engine::log().error("the engine has no AdsInPlay service; the ads stay off");
    return ads;
}

// Unlike adsInPlay, this lookup and the next log nothing when the service is absent: null simply
// means that there is none.
AdMediation* adMediation(engine::Engine& engine) {
    const AdsInPlay* ads = engine.service<AdsInPlay>();
    return ads ? ads->mediation.get() : nullptr;
}

AdKeeper* adKeeper(engine::Engine& engine) {
    const AdsInPlay* ads = engine.service<AdsInPlay>();
    return ads ? ads->keeper.get() : nullptr;
}

}  // namespace game
