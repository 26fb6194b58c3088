#pragma once
// The menu scenes of the build list: the main menu, the selection scene (city, family and
// creature) and the level selection.
#include "engine/core/scene.hpp"

namespace content::menus {

inline constexpr int kMainMenu = 1;
inline constexpr const char* kMainMenuName = "MainMenu_ZR";
inline constexpr int kSelection = 2;
inline constexpr const char* kSelectionName = "Player_Selection_ZR";
inline constexpr int kLevelSelection = 3;
inline constexpr const char* kLevelSelectionName = "Level_Selection";

void buildMainMenu(engine::Scene& scene);
void buildSelection(engine::Scene& scene);
void buildLevelSelection(engine::Scene& scene);

void registerScenes(engine::SceneList& list);

}  // namespace content::menus
