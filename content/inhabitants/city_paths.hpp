#pragma once
// The paths of a planned city, as the population wants them: the plan's sidewalk and patrol
// loops, its gardens (or, lacking any, its squares) as animal areas, its spawn points.
#include "content/city/city_plan.hpp"
#include "content/inhabitants/population.hpp"

namespace content::inhabitants {

CityPaths pathsOf(const city::CityPlan& plan, CityPaths::Fauna fauna);

}  // namespace content::inhabitants
