/*
 * Ties each front-end component class to the name scene files use for it; the strings are lookup
 * keys, so they stay as written even where they differ from the class.
 */
#include "game/screens/menus/menus_types.hpp"

#include "game/screens/menus/button_effects.hpp"
#include "game/screens/menus/daily_reward_panel.hpp"
#include "game/screens/menus/loading_panels.hpp"
#include "game/screens/menus/settings_panel.hpp"

namespace game {

void registerFrontendTypes(engine::TypeRegistry& r) {
    r.add<DailyRewardPanel>("Check_Daily_Reward");
    r.add<SettingsPanel>("SettingPanel");
    r.add<CameraQuality>("camera_quality_set");
    r.add<PanelDelay>("panelDelay");
    r.add<ButtonTweening>("ButtonTweening");
    r.add<TweenButtons>("tweenButtons");
}

}  // namespace game
