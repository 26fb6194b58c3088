#pragma once
// The dialogs of the main menu: the daily reward, the settings and the exit confirmation.
#include "content/menus/menu_widgets.hpp"
#include "game/frontend/main_script_zr.hpp"

namespace content::menus {

GameObject& buildDailyRewardPanel(engine::Scene& scene, GameObject& canvas,
                                  const MenuSounds& sounds);
GameObject& buildSettingsPanel(engine::Scene& scene, GameObject& canvas, const MenuSounds& sounds);
GameObject& buildExitDialog(engine::Scene& scene, GameObject& canvas, game::MainScript_ZR& menu);

}  // namespace content::menus
