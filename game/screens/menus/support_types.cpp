/*
 * Ties the support components, from the game manager to the ad breaks, to the names by which scene
 * files ask for them.
 */
#include "game/screens/menus/support_types.hpp"

#include "game/rules/game_manager.hpp"
#include "game/screens/ads/ad_mediation.hpp"
#include "game/screens/ads/interstitial_break.hpp"
#include "game/screens/menus/start_up.hpp"

namespace game {

void registerSupportTypes(engine::TypeRegistry& r) {
    r.add<GameManager>("GameManager");
    r.add<StartUpScreens>("StartUpScreens");
    r.add<AdMediation>("AdMediation");
    r.add<InterstitialBreak>("InterstitialBreak");
}

}  // namespace game
