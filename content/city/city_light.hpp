#pragma once
// The light and sky of each city: the toy town sunny, warm and bright; the urban city under a
// cooler, paler sky with a lower sun that throws long shadows between the towers.
#include "content/level/level_rig.hpp"

namespace content::city {

void lightCity(const LevelRig& rig, bool brightTown);

}  // namespace content::city
