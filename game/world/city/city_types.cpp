#include "game/world/city/city_types.hpp"

#include "game/world/city/barrel.hpp"
#include "game/world/city/box.hpp"
#include "game/world/city/brick_wall.hpp"
#include "game/world/city/building.hpp"
#include "game/world/city/bus_stop.hpp"
#include "game/world/city/corn.hpp"
#include "game/world/city/electricity_pole.hpp"
#include "game/world/city/gas_pipeline.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game/world/city/metal_fence.hpp"
#include "game/world/city/parked_car.hpp"
#include "game/world/city/score_popup.hpp"
#include "game/world/city/score_popups.hpp"
#include "game/world/city/street_light_pole.hpp"
#include "game/world/city/tree.hpp"
#include "game/world/city/umbrella.hpp"
#include "game/world/city/wood_fence.hpp"

namespace game {

void registerCityTypes(engine::TypeRegistry& r) {
    r.add<LevelSounds>("AudioHandler");
    r.add<Building>("Building");
    r.add<ScorePopups>("FloatingPoint");
    r.add<ScorePopup>("FloatingText");
    // The props, under the names the scene data gives their kinds.
    r.add<WoodFence>("WoodFence");
    r.add<corn>("corn");
    r.add<MetalFence>("MetalFence");
    r.add<StreetLightPole>("StreetLightpole");
    r.add<Tree>("Tree");
    r.add<ElectricityPole>("Electricitypole");
    r.add<Umbrella>("Embralla");
    r.add<GasPipeline>("GasPipeline");
    r.add<Barrel>("Barrel");
    r.add<Box>("Box");
    r.add<BusStop>("Busstop");
    r.add<ParkedCar>("Cars");
    r.add<BrickWall>("wallHited");
}

}  // namespace game
