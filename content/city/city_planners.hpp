#pragma once
// The two cities, each planned from its seed alone by the one planner from the city's table.
#include <cstdint>

#include "content/city/city_table.hpp"

namespace content::city {

// A bright toy town: low houses in fenced gardens, corn fields and farms, parks with trees, a
// square with sun umbrellas, barrels and boxes, a few parked cars.
const CityTable& firstCityTable();
CityPlan planFirstCity(std::uint32_t seed);

// A dense grid: towers, wide streets lined with street lights, electricity poles and trees,
// bus stops, gas pipelines along the buildings, brick walls, many parked cars.
const CityTable& secondCityTable();
CityPlan planSecondCity(std::uint32_t seed);

}  // namespace content::city
