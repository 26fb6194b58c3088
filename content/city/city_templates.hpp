#pragma once
// The templates props leave behind: the gas cylinder and the fire of a barrel, the wreck of a
// car and the dust of a collapsing building.
#include "engine/core/asset_library.hpp"
#include "engine/core/math.hpp"
#include "engine/core/prefab.hpp"

namespace content::city {

engine::Prefab gasCylinderTemplate();
engine::Prefab fireTemplate();
engine::Prefab explodedCarTemplate();
engine::Prefab buildingExplosionTemplate(const engine::Vec3& buildingSize);

// The templates by name for scene files (a building's explosion by its size).
void addCityPrefabs(engine::AssetLibrary& assets);

}  // namespace content::city
