#include <algorithm>

#include "content/city/city_planners.hpp"
#include "content/city/city_table.hpp"

namespace content::city {

namespace {

using engine::Vec3;

// Each prop's draws come one statement at a time (its look before its turn and place, as the
// city was first planned): the order a call's arguments are worked out in is the compiler's
// choice, and the same seed must give the same city from every compiler.

constexpr float kWallScore = 0.5f, kPipeScore = 1.5f, kTreeScore = 2.0f, kBarrelScore = 2.0f,
                kBoxScore = 0.5f, kMetalFenceScore = 1.0f;
// buildingLook reads styles from 100 up as towers, so the running tower number is added to this.
constexpr int kTowerStyle = 100;

void tower(PlanBuilder& pb, const Vec3& c, float lot, int& towers) {
    const int style = towers++;
    CityRandom& r = pb.random;
    const Vec3 size{r.range(10.0f, 13.0f), r.range(18.0f, 56.0f), r.range(10.0f, 13.0f)};
    const Vec3 at{c.x, kSidewalkTop, c.z};
    pb.prop(PropKind::Building, at, 0.0f, 3.5f, kTowerStyle + style, size);
    pb.reserve(at, 0.5f * std::max(size.x, size.z) + 0.2f);
    const float edge = lot * 0.5f - 0.4f;
    // A brick wall along one side of the lot, pieces side by side.
    if (r.chance(0.4f)) {
        const bool alongX = r.chance(0.5f);
        const float side = r.chance(0.5f) ? 1.0f : -1.0f;
        for (float t = -edge + 0.5f; t <= edge - 0.5f; t += 1.0f) {
            const Vec3 p = alongX ? Vec3{c.x + t, kSidewalkTop, c.z + side * edge}
                                  : Vec3{c.x + side * edge, kSidewalkTop, c.z + t};
            pb.prop(PropKind::BrickWall, p, alongX ? (side > 0 ? 0.0f : 180.0f) : side * 90.0f,
                    kWallScore, r.range(0, 2));
        }
    }
    // Gas pipes along the front of the building.
    if (r.chance(0.45f)) {
        const float z = c.z + size.z * 0.5f + 0.6f;
        pb.row(PropKind::GasPipeline, {c.x - size.x * 0.5f + 1.5f, kSidewalkTop, z},
               {c.x + size.x * 0.5f - 1.5f, kSidewalkTop, z}, 3.0f, 0.0f, kPipeScore);
    }
    if (r.chance(0.6f)) {
        const int look = r.range(0, 3);
        pb.prop(PropKind::Box, {c.x - edge + 1.0f, kSidewalkTop, c.z - edge + 1.0f},
                r.range(0.0f, 90.0f), kBoxScore, look);
        pb.prop(PropKind::Barrel, {c.x - edge + 2.2f, kSidewalkTop, c.z - edge + 1.0f}, 0.0f,
                kBarrelScore, r.range(0, 3));
    }
}

// One tower over the whole block, fenced.
void bigTower(PlanBuilder& pb, const Vec3& c, float inner, int& towers) {
    const Vec3 size{24.0f, pb.random.range(60.0f, 90.0f), 24.0f};
    pb.prop(PropKind::Building, {c.x, kSidewalkTop, c.z}, 0.0f, 3.5f, kTowerStyle + towers++, size);
    pb.reserve(c, 13.0f);
    pb.fenceRing(PropKind::MetalFence, {c.x, kSidewalkTop, c.z}, inner - 1.0f, inner - 1.0f,
                 kMetalFenceScore, 6.0f);
}

void works(PlanBuilder& pb, const Vec3& c, float inner, int&) {
    CityRandom& r = pb.random;
    pb.fenceRing(PropKind::MetalFence, {c.x, kSidewalkTop, c.z}, inner - 1.0f, inner - 1.0f,
                 kMetalFenceScore, 5.0f);
    pb.row(PropKind::GasPipeline, {c.x - 9.0f, kSidewalkTop, c.z - 5.0f},
           {c.x + 6.0f, kSidewalkTop, c.z - 5.0f}, 3.0f, 0.0f, kPipeScore);
    pb.row(PropKind::GasPipeline, {c.x + 10.0f, kSidewalkTop, c.z - 12.0f},
           {c.x + 10.0f, kSidewalkTop, c.z - 3.0f}, 3.0f, 90.0f, kPipeScore);
    for (int i = 0; i < 10; ++i) {
        const int boxLook = r.range(0, 3);
        const float boxYaw = r.range(0.0f, 90.0f);
        const float boxX = c.x + r.range(-12.0f, 12.0f);
        const float boxZ = c.z + r.range(2.0f, 12.0f);
        pb.prop(PropKind::Box, {boxX, kSidewalkTop, boxZ}, boxYaw, kBoxScore, boxLook);
        const int barrelLook = r.range(0, 3);
        const float barrelX = c.x + r.range(-12.0f, 12.0f);
        const float barrelZ = c.z + r.range(-12.0f, -8.0f);
        pb.prop(PropKind::Barrel, {barrelX, kSidewalkTop, barrelZ}, 0.0f, kBarrelScore, barrelLook);
    }
    for (float t = -12.0f; t <= 12.0f; t += 1.0f)
        pb.prop(PropKind::BrickWall, {c.x + t, kSidewalkTop, c.z + 0.5f}, 0.0f, kWallScore,
                static_cast<int>(t) & 1);
}

void plaza(PlanBuilder& pb, const Vec3& c, float, int&) {
    CityRandom& r = pb.random;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const int look = r.range(0, 4);
            pb.prop(PropKind::Tree,
                    {c.x - 12.0f + 8.0f * static_cast<float>(i), kSidewalkTop,
                     c.z - 12.0f + 8.0f * static_cast<float>(j)},
                    r.range(0.0f, 360.0f), kTreeScore, look);
        }
    for (int i = 0; i < 6; ++i)
        pb.prop(PropKind::Umbrella,
                {c.x - 10.0f + 4.0f * static_cast<float>(i), kSidewalkTop, c.z + 2.0f},
                r.range(0.0f, 360.0f), 0.0f, i);
}

// The kinds of block, as the table lists them.
enum Block { kTowers, kBigTower, kWorks, kPlaza };

}  // namespace

const CityTable& secondCityTable() {
    static const CityTable table = [] {
        CityTable t;
        t.name = "SecondCity";
        t.grid = {5, 40.0f, 14.0f, 4.0f};
        // The ground inside a block is paved to the pavement's height.
        const BlockGround yard{"Yard", Slab::Use::Garden, 0.17f};
        t.kinds = {
            // A tower on each of the four lots, or a pen.
            {yard, 0.0f, true, tower},
            {yard, 0.0f, false, bigTower},
            {yard, 0.0f, false, works},
            {{"Plaza", Slab::Use::Square, 0.17f}, 0.4f, false, plaza},
        };
        t.counts = {{kBigTower, 3}, {kWorks, 2}, {kPlaza, 2}};
        // On the pavements of four different blocks.
        for (int bz : {1, 3})
            for (int bx : {1, 3}) t.busStands.push_back({bx, bz, 0.0f, 1.0f, 6.0f, 90.0f});
        // Dogs and small dinosaurs in a metal-fenced yard.
        t.pen = {nullptr, PropKind::MetalFence, kMetalFenceScore, 0};
        // Lights face the street on the north and east, poles carry the wires south and west.
        t.kerbRows = {
            {PropKind::StreetLightPole, 0.0f, 1.0f, 5.0f, 0.0f, 10.0f, 0.0f, 0.1f, 0},
            {PropKind::StreetLightPole, 1.0f, 0.0f, 8.0f, 0.0f, 12.0f, 90.0f, 0.1f, 0},
            {PropKind::ElectricityPole, 0.0f, -1.0f, 4.0f, 0.0f, 16.0f, 180.0f, 0.0f, 0},
            {PropKind::ElectricityPole, -1.0f, 0.0f, 8.0f, 0.0f, 12.0f, -90.0f, 0.0f, 0},
            {PropKind::Tree, 0.0f, 1.0f, 9.0f, 1.6f, 11.0f, 0.0f, kTreeScore, 4},
        };
        t.busStops = {14, 300, 12.0f, -1.0f, 180.0f};
        // Parked cars both sides of every street.
        t.parking.way = Parking::Way::AlongEveryStreet;
        t.parking.spacing = 6.5f;
        t.parking.chance = 0.3f;
        t.parking.kerbInset = 1.4f;
        t.parking.endMargin = 10.0f;
        t.parking.clearance = 2.6f;
        return t;
    }();
    return table;
}

CityPlan planSecondCity(std::uint32_t seed) {
    return planCity(secondCityTable(), seed);
}

}  // namespace content::city
