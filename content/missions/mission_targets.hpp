#pragma once
// The radiation-signal targets of challenge levels 4 to 10, placed on the places a city keeps
// free for them (four bus stands, five building lots) and grouped by level:
//
//   group 0: one bus          (level 4, and level 8 with group 2)
//   group 1: two buses        (level 5, and level 10 with group 3)
//   group 2: one building     (level 6, and level 8 with group 0)
//   group 3: two buildings    (level 7, and level 10 with group 1)
//   group 4: one bus and two buildings (level 9)
//
// Every group is inactive at load; the in-level screen's set-up activates the current level's.
// Each target carries a pulsing beacon and a minimap marker, so a player can find it.
#include <array>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"

namespace game {
class MissionTargetBus;
class MissionTargetBuilding;
}  // namespace game

namespace content::missions {

struct Place {
    engine::Vec3 position{0.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
// The pose of an object the city reserved as a place.
Place placeOf(const engine::GameObject& marker);

inline constexpr int kGroups = 5;
inline constexpr int kBusStands = 4;
inline constexpr int kBuildingLots = 5;

struct ReservedPlaces {
    std::array<Place, kBusStands> busStands;
    std::array<Place, kBuildingLots> buildingLots;
};

struct MissionTargets {
    std::vector<game::MissionTargetBus*> buses;
    std::vector<game::MissionTargetBuilding*> buildings;
};

// Builds the targets as children of the five groups (the in-level screen's `leveling`), in
// group order. Throws std::invalid_argument when a group is missing.
MissionTargets placeMissionTargets(engine::Scene& scene,
                                   const std::array<engine::GameObject*, kGroups>& groups,
                                   const ReservedPlaces& places);

// One target, for scenes that place their own.
game::MissionTargetBus& signalBus(engine::Scene& scene, engine::GameObject& group,
                                  const Place& place);
game::MissionTargetBuilding& signalBuilding(engine::Scene& scene, engine::GameObject& group,
                                            const Place& place);

}  // namespace content::missions
