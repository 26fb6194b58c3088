/*
 * Describes the toy town as a table and furnishes its four kinds of block: house lots, farms,
 * parks and the square. The planner calls each furnishing through the table, once per lot for
 * houses and once per block for the others, and passes the centre to build round. They take
 * chances and looks from the builder's shared generator, so the number and order of their draws
 * decide how the rest of the town turns out.
 */
#include <algorithm>

#include "content/city/city_planners.hpp"
#include "content/city/city_table.hpp"

namespace content::city {

namespace {

using engine::Vec3;

// Each prop's draws come one statement at a time (its look before its turn, as the town was
// first planned): the order a call's arguments are worked out in is the compiler's choice, and
// the same seed must give the same town from every compiler.

// Scores the scene gives the props of this town.
constexpr float kFenceScore = 1.0f, kCornScore = 0.5f, kTreeScore = 2.0f, kBarrelScore = 2.0f,
                kBoxScore = 0.5f, kMetalFenceScore = 1.0f;

// Taking the next number from the shared counter gives each house its own style index. The
// garden's front is towards +z: the house stands back at -z, the corn, box and barrel in front.
void houseLot(PlanBuilder& pb, const Vec3& c, float lot, int& houses) {
    const int style = houses++;
    CityRandom& r = pb.random;
    pb.slab("Garden", {c.x, kGardenTop - 0.05f, c.z}, {lot - 0.4f, 0.1f, lot - 0.4f},
            Slab::Use::Garden);
    // Braces make the three draws run from left to right, which parentheses would not promise.
    const Vec3 size{r.range(4.5f, 6.0f), r.range(2.6f, 3.6f), r.range(4.0f, 5.5f)};
    const Vec3 house{c.x + r.range(-1.0f, 1.0f), kGardenTop, c.z - 2.5f};
    pb.prop(PropKind::Building, house, 0.0f, 3.5f, style, size);
    // Reserved after the house is placed, with a radius of half its longer side plus 0.3: a 6 by 5
    // house keeps 3.3 clear.
    pb.reserve(house, 0.5f * std::max(size.x, size.z) + 0.3f);
    if (r.chance(0.6f))
        pb.fenceRing(PropKind::WoodFence, {c.x, kGardenTop, c.z}, lot - 1.2f, lot - 1.2f,
                     kFenceScore, 3.0f, r.range(0, 3));
    // The two trees stand 1.8 in from the back corners: on a lot of 16.5, that is 6.45 from the
    // centre on both axes.
    const float back = c.z - lot * 0.5f + 1.8f;
    for (float x : {c.x - lot * 0.5f + 1.8f, c.x + lot * 0.5f - 1.8f}) {
        const int look = r.range(0, 4);
        pb.prop(PropKind::Tree, {x, kGardenTop, back}, r.range(0.0f, 360.0f), kTreeScore, look);
    }
    if (r.chance(0.45f)) {
        // A small corn patch in the front garden.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                // Twelve plants in a 4 by 3 patch, x from 2 to 5.3 and z from 3 to 5.2 off the
                // centre. The look is drawn in its own statement, before the turn inside the call.
                const int look = r.range(0, 4);
                pb.prop(PropKind::corn,
                        {c.x + 2.0f + 1.1f * static_cast<float>(i), kGardenTop,
                         c.z + 3.0f + 1.1f * static_cast<float>(j)},
                        r.range(0.0f, 360.0f), kCornScore, look);
            }
    }
    if (r.chance(0.5f)) {
        const int look = r.range(0, 3);
        pb.prop(PropKind::Box, {c.x - 3.0f, kGardenTop, c.z + 3.5f}, r.range(0.0f, 90.0f),
                kBoxScore, look);
    }
    // The style is the call's only draw, so it may stay among the arguments.
    if (r.chance(0.3f))
        pb.prop(PropKind::Barrel, {c.x - 4.0f, kGardenTop, c.z + 4.5f}, 0.0f, kBarrelScore,
                r.range(0, 3));
}

// The last parameter is left unnamed: the barn picks its own style and does not use up a house
// number.
void farm(PlanBuilder& pb, const Vec3& c, float inner, int&) {
    CityRandom& r = pb.random;
    pb.fenceRing(PropKind::WoodFence, {c.x, kGardenTop, c.z}, inner - 1.0f, inner - 1.0f,
                 kFenceScore, 4.0f, 1);
    const Vec3 barn{c.x - inner * 0.25f, kGardenTop, c.z - inner * 0.25f};
    // The draw gives 0, 1 or 2, so the barn's style is 2, 8 or 14.
    pb.prop(PropKind::Building, barn, 0.0f, 3.5f, 2 + 6 * r.range(0, 3), {10.0f, 6.0f, 8.0f});
    pb.reserve(barn, 6.0f);
    // Eight rows of eight plants, 1.5 apart, in the quarter towards +x and -z, beside the barn.
    // Odd rows are shifted by 0.4 so that the plants do not line up.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const int look = r.range(0, 4);
            pb.prop(PropKind::corn,
                    {c.x + 1.0f + 1.5f * static_cast<float>(i), kGardenTop,
                     c.z - 12.0f + 1.5f * static_cast<float>(j) + (i % 2) * 0.4f},
                    r.range(0.0f, 360.0f), kCornScore, look);
        }
    for (int i = 0; i < 4; ++i) {
        pb.prop(PropKind::Barrel,
                {c.x - 12.0f + 1.0f * static_cast<float>(i), kGardenTop, c.z + 5.0f}, 0.0f,
                kBarrelScore, i);
        pb.prop(PropKind::Box, {c.x - 12.0f + 1.2f * static_cast<float>(i), kGardenTop, c.z + 8.0f},
                r.range(0.0f, 90.0f), kBoxScore, i);
    }
}

void park(PlanBuilder& pb, const Vec3& c, float inner, int&) {
    CityRandom& r = pb.random;
    // Positions are drawn within 0.42 of the inner side from the centre, 13.86 for a side of 33,
    // which keeps trees off the rim at 16.5. A refused tree is not tried again, so a park may hold
    // fewer than eighteen.
    for (int i = 0; i < 18; ++i) {
        const int look = r.range(0, 4);
        const float yaw = r.range(0.0f, 360.0f);
        const float x = c.x + r.range(-0.42f, 0.42f) * inner;
        const float z = c.z + r.range(-0.42f, 0.42f) * inner;
        pb.prop(PropKind::Tree, {x, kGardenTop, z}, yaw, kTreeScore, look);
    }
    for (int i = 0; i < 3; ++i) {
        const int look = r.range(0, 5);
        pb.prop(PropKind::Umbrella, {c.x - 4.0f + 4.0f * static_cast<float>(i), kGardenTop, c.z},
                r.range(0.0f, 360.0f), 0.0f, look);
    }
    // A fence along the +z edge only, half a metre inside it and 2 short of each corner: 29 long
    // for an inner side of 33.
    pb.row(PropKind::MetalFence, {c.x - inner * 0.5f + 2.0f, kGardenTop, c.z + inner * 0.5f - 0.5f},
           {c.x + inner * 0.5f - 2.0f, kGardenTop, c.z + inner * 0.5f - 0.5f}, 2.0f, 0.0f,
           kMetalFenceScore);
}

void square(PlanBuilder& pb, const Vec3& c, float, int&) {
    CityRandom& r = pb.random;
    // A 5 by 5 grid from -11 to 11 on both axes. The style i + j runs from 0 to 8, so umbrellas on
    // the same diagonal share one.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            pb.prop(PropKind::Umbrella,
                    {c.x - 11.0f + 5.5f * static_cast<float>(i), kSidewalkTop,
                     c.z - 11.0f + 5.5f * static_cast<float>(j)},
                    r.range(0.0f, 360.0f), 0.0f, i + j);
    // Six places from -12.5 to 12.5, with barrels along the -z edge and boxes facing them along
    // +z.
    for (int i = 0; i < 6; ++i) {
        const float t = -12.5f + 5.0f * static_cast<float>(i);
        pb.prop(PropKind::Barrel, {c.x + t, kSidewalkTop, c.z - 14.5f}, 0.0f, kBarrelScore, i);
        pb.prop(PropKind::Box, {c.x + t, kSidewalkTop, c.z + 14.5f}, r.range(0.0f, 90.0f),
                kBoxScore, i);
    }
    // One light near each corner, turned by 180 degrees on the -z side.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            pb.prop(PropKind::StreetLightPole, {c.x + sx * 15.0f, kSidewalkTop, c.z + sz * 15.0f},
                    sz > 0 ? 0.0f : 180.0f, 0.1f);
}

// The kinds of block, as the table lists them.
enum Block { kHouses, kFarm, kPark, kSquare };

}  // namespace

const CityTable& firstCityTable() {
    // Built once, on the first call, and shared from then on; the language makes that first build
    // thread-safe.
    static const CityTable table = [] {
        CityTable t;
        t.name = "FirstCity";
        t.brightTown = true;
        t.grid = {5, 38.0f, 9.0f, 2.5f};
        // The order must match the Block enumeration, because the counts and the centre refer to
        // these entries by index.
        t.kinds = {
            // Four garden lots, each with a house or a pen or kept for a mission.
            {{}, 0.0f, true, houseLot},
            {{"Field", Slab::Use::Garden, 0.1f}, 0.0f, false, farm},
            {{"Park", Slab::Use::Garden, 0.1f}, 0.4f, false, park},
            // Flush with the pavement, and walked on.
            {{"Square", Slab::Use::Square, 0.17f}, 0.0f, false, square},
        };
        t.centreKind = kSquare;
        // With the square this makes 9 special blocks of 25, leaving 16 plain ones for houses,
        // pens and mission lots.
        t.counts = {{kFarm, 4}, {kPark, 4}};
        // On the square's kerbs (the square is the middle block), one on each side.
        t.busStands = {{2, 2, 0.0f, 1.0f, 0.0f, 90.0f},
                       {2, 2, 1.0f, 0.0f, 0.0f, 0.0f},
                       {2, 2, 0.0f, -1.0f, 0.0f, -90.0f},
                       {2, 2, -1.0f, 0.0f, 0.0f, 180.0f}};
        t.missionLotGround = "MissionLot";
        // Farm animals in a wooden paddock.
        t.pen = {"Paddock", PropKind::WoodFence, kFenceScore, 1};
        // With blocks of 38, the first row is 38 - 12 = 26 long, two steps of 13; the second is 38
        // - 24 = 14, a single step.
        t.kerbRows = {{PropKind::StreetLightPole, 0.0f, -1.0f, 6.0f, 0.0f, 13.0f, 180.0f, 0.1f, 0},
                      {PropKind::StreetLightPole, 1.0f, 0.0f, 12.0f, 0.0f, 14.0f, 90.0f, 0.1f, 0}};
        t.busStops = {12, 200, 8.0f, 1.0f, 0.0f};
        // Spacing and chance keep their defaults, since the scattered way does not read them.
        t.parking.way = Parking::Way::Scattered;
        t.parking.count = 26;
        t.parking.tries = 400;
        t.parking.kerbInset = 1.3f;
        t.parking.endMargin = 8.0f;
        t.parking.clearance = 3.0f;
        return t;
    }();
    return table;
}

CityPlan planFirstCity(std::uint32_t seed) {
    return planCity(firstCityTable(), seed);
}

}  // namespace content::city
