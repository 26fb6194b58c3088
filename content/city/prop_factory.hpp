#pragma once
// Turns a planned prop into a scene object: its look, its colliders and its prop component with
// the scene's values and templates.
#include "content/city/city_plan.hpp"
#include "engine/core/scene.hpp"

namespace content::city {

engine::GameObject& buildProp(engine::Scene& scene, const PlacedProp& prop, int index);

}  // namespace content::city
