#pragma once
// A city as data: the ground slabs, every prop with its place, the spawn points, the reserved
// mission sites and the walking routes. A planner makes it from a seed alone (same seed, same
// city); the builder turns it into scene objects.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace content::city {

// Raise it whenever the planner, a city's table or the builder would make other walkable ground
// from the same seed: the navigation meshes cached on disk for the old ground are then baked
// again (tests/content/city_plan_test.cpp holds each city's fingerprint).
inline constexpr std::uint32_t kCityGeneratorVersion = 4;

enum class PropKind {
    WoodFence,
    corn,
    MetalFence,
    StreetLightPole,
    Tree,
    ElectricityPole,
    Umbrella,
    GasPipeline,
    Barrel,
    Box,
    BusStop,
    ParkedCar,
    BrickWall,
    Building,
};
const char* kindName(PropKind kind);

struct PlacedProp {
    PropKind kind = PropKind::Box;
    // On the ground, where the prop stands.
    engine::Vec3 position{0.0f};
    // Degrees about the vertical; the prop's forward axis is where it falls.
    float yaw = 0.0f;
    // Footprint and height, for buildings; ignored by the other kinds.
    engine::Vec3 size{1.0f};
    // Colour and shape variant.
    int style = 0;
    float score = 0.0f;
};

// A flat box of the ground: streets and pavements are walked on, lawns and squares only stood on.
struct Slab {
    enum class Use { Terrain, Street, Sidewalk, Square, Garden };
    std::string name;
    engine::Vec3 centre{0.0f};
    engine::Vec3 size{1.0f};
    Use use = Use::Terrain;
};

struct Pose {
    engine::Vec3 position{0.0f};
    float yaw = 0.0f;
};

// Places kept free of props for the mission targets: the buses stand in the kerb lane of a
// street (yaw along it), the buildings in the middle of a lot.
struct MissionSites {
    std::array<Pose, 4> busStands{};
    std::array<Pose, 5> buildingLots{};
    // Footprint of a building lot.
    engine::Vec3 lotSize{10.0f, 0.0f, 10.0f};
};

// Closed loops, each point on the navigation mesh; the last point leads back to the first.
struct CityRoutes {
    // Around blocks, on the pavement: for pedestrians.
    std::vector<std::vector<engine::Vec3>> sidewalkLoops;
    // Along the streets: for patrolling units.
    std::vector<std::vector<engine::Vec3>> patrolLoops;
};

// Where animals graze: a rectangle on walkable ground kept free of props.
struct Pasture {
    engine::Vec3 centre{0.0f};
    // Half the size across x and z.
    float halfX = 5.0f, halfZ = 5.0f;
};

struct CityPlan {
    std::string name;
    std::uint32_t seed = 0;
    // The city fits in [-halfExtent, halfExtent] on x and z.
    float halfExtent = 100.0f;
    // The toy town's bright colours for the ground, or the grey of the dense grid.
    bool brightTown = false;
    std::vector<Slab> slabs;
    std::vector<PlacedProp> props;
    // One per level, on open street.
    std::array<engine::Vec3, 10> spawnPoints{};
    // Degrees about the vertical the creature faces there: up the street past its pen.
    std::array<float, 10> spawnYaws{};
    MissionSites sites;
    CityRoutes routes;
    // The pens beside the spawn crossings first, where the first levels' animals are found.
    std::vector<Pasture> pastures;

    int count(PropKind kind) const;
};

}  // namespace content::city
