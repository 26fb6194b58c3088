#pragma once
// What one city is made of, as a table the one planner reads: its name and look, the street
// grid, the kinds of block and how many of each, where the mission buses stand, the pens by the
// spawn crossings, the street furniture along the kerbs, the bus stops and the parked cars.
// What a block of each kind holds is the city's own furnishing, named in its table.
#include <cstdint>
#include <vector>

#include "content/city/city_kit.hpp"
#include "content/city/city_plan.hpp"

namespace content::city {

// Furnishes a block round its centre (`inner`: its side inside the pavement), or one of the
// four lots of a block (`inner`: the lot's side). `style` counts the buildings so far, for
// their looks; a furnishing that puts one up takes the next.
using Furnish = void (*)(PlanBuilder& pb, const engine::Vec3& centre, float inner, int& style);

// A flat slab laid over a block's inside before it is furnished.
struct BlockGround {
    const char* name = nullptr;  // none: the furnishing lays its own
    Slab::Use use = Slab::Use::Garden;
    float thickness = 0.1f;
};

struct BlockKind {
    BlockGround ground;
    // Share of the inner side animals graze on (a centred pasture); 0: none.
    float pasture = 0.0f;
    // Whole block, or each of its four lots (the spawn pens and the mission lots among them).
    bool inLots = false;
    Furnish furnish = nullptr;
};

// `count` blocks of `kind` (an index into CityTable::kinds) chosen among the plain blocks.
struct BlockCount {
    int kind = 0;
    int count = 0;
};

// A mission bus in the kerb lane beside block (bx, bz): `side` the unit step across to the lane
// (x or z, +1 or -1), `along` metres along the kerb.
struct BusStandPlace {
    int bx = 0, bz = 0;
    float sideX = 0.0f, sideZ = 0.0f;
    float along = 0.0f;
    float yaw = 0.0f;
};

// The fenced pen by a spawn crossing, on a corner lot of a plain block.
struct PenLook {
    const char* ground = nullptr;  // a lawn slab under it, or none
    PropKind fence = PropKind::WoodFence;
    float fenceScore = 1.0f;
    int fenceStyle = 0;
};

// A row of props along one kerb of every block: `side` is the kerb's outward unit step on x or
// z; the row ends `inset` metres short of the block's corners and stands `back` metres inside
// the kerb line.
struct KerbRow {
    PropKind kind = PropKind::StreetLightPole;
    float sideX = 0.0f, sideZ = 0.0f;
    float inset = 0.0f;
    float back = 0.0f;
    float spacing = 10.0f;
    float yaw = 0.0f;
    float score = 0.0f;
    // Styles to pick one from per row; 0: style 0.
    int styles = 0;
};

// Bus shelters on the pavement of random blocks, on one side (+1: +z, -1: -z).
struct BusStops {
    int count = 0;
    int tries = 0;
    // How far from the block's middle along the kerb.
    float spread = 0.0f;
    float side = 1.0f;
    float yaw = 0.0f;
};

// Parked cars in the kerb lanes: a number of them scattered over the streets, or a chance of
// one every `spacing` metres along both sides of every street.
struct Parking {
    enum class Way { Scattered, AlongEveryStreet };
    Way way = Way::Scattered;
    // Scattered: how many, in how many tries.
    int count = 0;
    int tries = 0;
    // AlongEveryStreet: the step and the chance of a car at each.
    float spacing = 6.5f;
    float chance = 0.3f;
    // From the kerb to the car's middle, and from the city's edge to the first car.
    float kerbInset = 1.3f;
    float endMargin = 8.0f;
    float clearance = 3.0f;
    int styles = 6;
};

struct CityTable {
    const char* name = "";
    bool brightTown = false;
    StreetGrid grid;
    // Index 0 is the plain block: every block is one until the counts and the centre say else;
    // the spawn pens and the mission lots are on plain blocks.
    std::vector<BlockKind> kinds;
    // The block in the middle of the grid, or -1 for a plain one there too.
    int centreKind = -1;
    std::vector<BlockCount> counts;
    std::vector<BusStandPlace> busStands;
    // The name of the lawn left on a mission lot instead of its furnishing; none: the lot is
    // furnished like the others and whatever would stand on the building's place is left out.
    const char* missionLotGround = nullptr;
    PenLook pen;
    std::vector<KerbRow> kerbRows;
    BusStops busStops;
    Parking parking;
};

// The one planner: the same table and seed give the same city.
CityPlan planCity(const CityTable& table, std::uint32_t seed);

}  // namespace content::city
