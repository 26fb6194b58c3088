#pragma once
// Builds a planned city into a scene, in slices: the ground, the props a few hundred at a
// time, the level rig (screen, creatures, sounds, pop-ups, camera), the mission targets on
// their reserved places and finally the navigation mesh over streets, pavements and squares.
#include <string_view>

#include "content/city/city_plan.hpp"
#include "engine/core/build_task.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"

namespace content::city {

// Props made per slice of the build.
inline constexpr int kPropsPerSlice = 250;

// How finely the city's walkable ground is sampled for pedestrians and patrols.
engine::NavMeshSettings cityNavMeshSettings();

// `cityKey` is the saved choice ("ENV1", "ENV2") the city stands for.
engine::BuildTask buildCity(engine::Scene& scene, const CityPlan& plan, std::string_view cityKey);

}  // namespace content::city
