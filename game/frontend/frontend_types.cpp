/*
 * Adds front-end components to the type registry, each under a string equal to its class name. A
 * renamed class needs its string here changed with it to keep that match.
 */
#include "game/frontend/frontend_types.hpp"

#include "game/frontend/button_effects.hpp"
#include "game/frontend/check_daily_reward.hpp"
#include "game/frontend/load_scene.hpp"
#include "game/frontend/setting_panel.hpp"

namespace game {

void registerFrontendTypes(engine::TypeRegistry& r) {
    r.add<Check_Daily_Reward>("Check_Daily_Reward");
    r.add<SettingPanel>("SettingPanel");
    r.add<camera_quality_set>("camera_quality_set");
    r.add<panelDelay>("panelDelay");
    r.add<ButtonTweening>("ButtonTweening");
    r.add<tweenButtons>("tweenButtons");
}

}  // namespace game
