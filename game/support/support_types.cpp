/*
 * Enters the support components in the type registry, each under a string equal to its class name,
 * which a class rename does not update by itself.
 */
#include "game/support/support_types.hpp"

#include "game/support/ad_mediation.hpp"
#include "game/support/game_manager.hpp"
#include "game/support/interstitial_break.hpp"
#include "game/support/start_up.hpp"

namespace game {

void registerSupportTypes(engine::TypeRegistry& r) {
    r.add<GameManager>("GameManager");
    r.add<StartUpScreens>("StartUpScreens");
    r.add<AdMediation>("AdMediation");
    r.add<InterstitialBreak>("InterstitialBreak");
}

}  // namespace game
