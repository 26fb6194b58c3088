#pragma once
// The two game-play scenes: the first city (scene 4) and the second city (scene 5). Each is
// generated from its own fixed seed while the loading bar moves.
#include <cstdint>

#include "content/city/city_plan.hpp"
#include "engine/core/scene.hpp"

namespace content::city {

inline constexpr int kFirstCityNumber = 4;
inline constexpr const char* kFirstCityName = "FirstCity";
inline constexpr std::uint32_t kFirstCitySeed = 1404;
inline constexpr int kSecondCityNumber = 5;
inline constexpr const char* kSecondCityName = "SecondCity";
inline constexpr std::uint32_t kSecondCitySeed = 2905;

// Planned once per run: the same city every time, for the builder and for whoever places
// mission targets, pedestrians and patrols on it.
const CityPlan& firstCityPlan();
const CityPlan& secondCityPlan();
// The plan of a city scene by build number, or null for any other scene.
const CityPlan* cityPlanOf(int sceneNumber);

void registerScenes(engine::SceneList& list);

}  // namespace content::city
