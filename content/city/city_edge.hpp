#pragma once
// Where a city ends: a short way past its last street a fence line the player sees, and behind
// it trees and hills (and, round the dense grid, a river) closing the view. Unseen walls stand
// on the fence line, so the creature is held where the player sees the end.
#include "content/city/city_plan.hpp"
#include "engine/core/scene.hpp"

namespace content::city {

// The inner face of the walls, on x and z: the city's half extent plus the edge margin.
float edgeOf(const CityPlan& plan);

void buildCityEdge(engine::Scene& scene, const CityPlan& plan);

}  // namespace content::city
