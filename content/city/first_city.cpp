#include <algorithm>

#include "content/city/city_kit.hpp"
#include "content/city/city_planners.hpp"

namespace content::city {

namespace {

using engine::Vec3;

enum class Block { Houses, Farm, Park, Square };

const StreetGrid kGrid{5, 38.0f, 9.0f, 2.5f};

// Scores the scene gives the props of this town.
constexpr float kFenceScore = 1.0f, kCornScore = 0.5f, kTreeScore = 2.0f, kBarrelScore = 2.0f,
                kBoxScore = 0.5f, kMetalFenceScore = 1.0f;

void houseLot(PlanBuilder& pb, const Vec3& c, float lot, int style) {
    CityRandom& r = pb.random;
    pb.slab("Garden", {c.x, kGardenTop - 0.05f, c.z}, {lot - 0.4f, 0.1f, lot - 0.4f},
            Slab::Use::Garden);
    const Vec3 size{r.range(4.5f, 6.0f), r.range(2.6f, 3.6f), r.range(4.0f, 5.5f)};
    const Vec3 house{c.x + r.range(-1.0f, 1.0f), kGardenTop, c.z - 2.5f};
    pb.prop(PropKind::Building, house, 0.0f, 3.5f, style, size);
    pb.reserve(house, 0.5f * std::max(size.x, size.z) + 0.3f);
    if (r.chance(0.6f))
        pb.fenceRing(PropKind::WoodFence, {c.x, kGardenTop, c.z}, lot - 1.2f, lot - 1.2f,
                     kFenceScore, 3.0f, r.range(0, 3));
    const float back = c.z - lot * 0.5f + 1.8f;
    pb.prop(PropKind::Tree, {c.x - lot * 0.5f + 1.8f, kGardenTop, back}, r.range(0.0f, 360.0f),
            kTreeScore, r.range(0, 4));
    pb.prop(PropKind::Tree, {c.x + lot * 0.5f - 1.8f, kGardenTop, back}, r.range(0.0f, 360.0f),
            kTreeScore, r.range(0, 4));
    if (r.chance(0.45f)) {
        // A small corn patch in the front garden.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                pb.prop(PropKind::corn,
                        {c.x + 2.0f + 1.1f * static_cast<float>(i), kGardenTop,
                         c.z + 3.0f + 1.1f * static_cast<float>(j)},
                        r.range(0.0f, 360.0f), kCornScore, r.range(0, 4));
    }
    if (r.chance(0.5f))
        pb.prop(PropKind::Box, {c.x - 3.0f, kGardenTop, c.z + 3.5f}, r.range(0.0f, 90.0f),
                kBoxScore, r.range(0, 3));
    if (r.chance(0.3f))
        pb.prop(PropKind::Barrel, {c.x - 4.0f, kGardenTop, c.z + 4.5f}, 0.0f, kBarrelScore,
                r.range(0, 3));
}

// A grazing paddock on a garden lot, its gate towards the spawn crossing it faces.
void paddock(PlanBuilder& pb, const Vec3& c, float lot, const std::vector<PlanBuilder::Pen>& pens) {
    const auto pen = std::find_if(pens.begin(), pens.end(), [&](const PlanBuilder::Pen& p) {
        return glm::distance(p.centre, Vec3(c.x, 0.0f, c.z)) < 0.1f;
    });
    pb.slab("Paddock", {c.x, kGardenTop - 0.05f, c.z}, {lot - 0.4f, 0.1f, lot - 0.4f},
            Slab::Use::Garden);
    // On the lot's rim, just outside the pen's reserved circle.
    pb.fenceRing(PropKind::WoodFence, {c.x, kGardenTop, c.z}, lot - 1.2f, lot - 1.2f, kFenceScore,
                 6.0f, 1, pen == pens.end() ? 1.0f : pen->facing.z);
}

void farm(PlanBuilder& pb, const Vec3& c, float inner) {
    CityRandom& r = pb.random;
    pb.slab("Field", {c.x, kGardenTop - 0.05f, c.z}, {inner, 0.1f, inner}, Slab::Use::Garden);
    pb.fenceRing(PropKind::WoodFence, {c.x, kGardenTop, c.z}, inner - 1.0f, inner - 1.0f,
                 kFenceScore, 4.0f, 1);
    const Vec3 barn{c.x - inner * 0.25f, kGardenTop, c.z - inner * 0.25f};
    pb.prop(PropKind::Building, barn, 0.0f, 3.5f, 2 + 6 * r.range(0, 3), {10.0f, 6.0f, 8.0f});
    pb.reserve(barn, 6.0f);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            pb.prop(PropKind::corn,
                    {c.x + 1.0f + 1.5f * static_cast<float>(i), kGardenTop,
                     c.z - 12.0f + 1.5f * static_cast<float>(j) + (i % 2) * 0.4f},
                    r.range(0.0f, 360.0f), kCornScore, r.range(0, 4));
    for (int i = 0; i < 4; ++i) {
        pb.prop(PropKind::Barrel,
                {c.x - 12.0f + 1.0f * static_cast<float>(i), kGardenTop, c.z + 5.0f}, 0.0f,
                kBarrelScore, i);
        pb.prop(PropKind::Box, {c.x - 12.0f + 1.2f * static_cast<float>(i), kGardenTop, c.z + 8.0f},
                r.range(0.0f, 90.0f), kBoxScore, i);
    }
}

void park(PlanBuilder& pb, const Vec3& c, float inner) {
    CityRandom& r = pb.random;
    pb.slab("Park", {c.x, kGardenTop - 0.05f, c.z}, {inner, 0.1f, inner}, Slab::Use::Garden);
    pb.plan().pastures.push_back({{c.x, 0.0f, c.z}, 0.4f * inner, 0.4f * inner});
    for (int i = 0; i < 18; ++i)
        pb.prop(PropKind::Tree,
                {c.x + r.range(-0.42f, 0.42f) * inner, kGardenTop,
                 c.z + r.range(-0.42f, 0.42f) * inner},
                r.range(0.0f, 360.0f), kTreeScore, r.range(0, 4));
    for (int i = 0; i < 3; ++i)
        pb.prop(PropKind::Embralla, {c.x - 4.0f + 4.0f * static_cast<float>(i), kGardenTop, c.z},
                r.range(0.0f, 360.0f), 0.0f, r.range(0, 5));
    pb.row(PropKind::MetalFence, {c.x - inner * 0.5f + 2.0f, kGardenTop, c.z + inner * 0.5f - 0.5f},
           {c.x + inner * 0.5f - 2.0f, kGardenTop, c.z + inner * 0.5f - 0.5f}, 2.0f, 0.0f,
           kMetalFenceScore);
}

void square(PlanBuilder& pb, const Vec3& c, float inner) {
    CityRandom& r = pb.random;
    // Flush with the pavement, and walked on.
    pb.slab("Square", {c.x, kSidewalkTop - 0.085f, c.z}, {inner, 0.17f, inner}, Slab::Use::Square);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            pb.prop(PropKind::Embralla,
                    {c.x - 11.0f + 5.5f * static_cast<float>(i), kSidewalkTop,
                     c.z - 11.0f + 5.5f * static_cast<float>(j)},
                    r.range(0.0f, 360.0f), 0.0f, i + j);
    for (int i = 0; i < 6; ++i) {
        const float t = -12.5f + 5.0f * static_cast<float>(i);
        pb.prop(PropKind::Barrel, {c.x + t, kSidewalkTop, c.z - 14.5f}, 0.0f, kBarrelScore, i);
        pb.prop(PropKind::Box, {c.x + t, kSidewalkTop, c.z + 14.5f}, r.range(0.0f, 90.0f),
                kBoxScore, i);
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            pb.prop(PropKind::StreetLightpole, {c.x + sx * 15.0f, kSidewalkTop, c.z + sz * 15.0f},
                    sz > 0 ? 0.0f : 180.0f, 0.1f);
}

// Street lights, bus stops and parked cars along the streets.
void streetside(PlanBuilder& pb, const StreetGrid& g) {
    CityRandom& r = pb.random;
    const float half = g.blockSize * 0.5f;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float kerb = half - 0.6f;
            pb.row(PropKind::StreetLightpole, {c.x - half + 6.0f, kSidewalkTop, c.z - kerb},
                   {c.x + half - 6.0f, kSidewalkTop, c.z - kerb}, 13.0f, 180.0f, 0.1f);
            pb.row(PropKind::StreetLightpole, {c.x + kerb, kSidewalkTop, c.z - half + 12.0f},
                   {c.x + kerb, kSidewalkTop, c.z + half - 12.0f}, 14.0f, 90.0f, 0.1f);
        }
    int stops = 0;
    for (int tries = 0; stops < 12 && tries < 200; ++tries) {
        const Vec3 c = g.blockCentre(r.range(0, g.blocks), r.range(0, g.blocks));
        const Vec3 at{c.x + r.range(-8.0f, 8.0f), kSidewalkTop, c.z + half - g.sidewalk * 0.5f};
        if (pb.prop(PropKind::Busstop, at, 0.0f, 0.0f)) {
            pb.reserve(at, 2.5f);
            ++stops;
        }
    }
    int cars = 0;
    for (int tries = 0; cars < 26 && tries < 400; ++tries) {
        const bool alongX = r.chance(0.5f);
        const int line = r.range(0, g.blocks + 1);
        const float side = r.chance(0.5f) ? 1.0f : -1.0f;
        const float across = g.streetCentre(line) + side * (g.street * 0.5f - 1.3f);
        const float along = r.range(-g.halfExtent() + 8.0f, g.halfExtent() - 8.0f);
        const Vec3 at = alongX ? Vec3{along, kStreetTop, across} : Vec3{across, kStreetTop, along};
        if (pb.prop(PropKind::Cars, at, alongX ? 90.0f : 0.0f, 1.0f, r.range(0, 6))) {
            pb.reserve(at, 3.0f);
            ++cars;
        }
    }
}

}  // namespace

CityPlan planFirstCity(std::uint32_t seed) {
    CityPlan plan;
    plan.name = "FirstCity";
    plan.seed = seed;
    plan.brightTown = true;
    plan.halfExtent = kGrid.halfExtent();
    PlanBuilder pb(plan, seed);
    const StreetGrid& g = kGrid;
    pb.streetsAndSidewalks(g);
    pb.spawnPoints(g);

    std::vector<Block> blocks(static_cast<std::size_t>(g.blocks * g.blocks), Block::Houses);
    const int centre = g.blocks / 2;
    blocks[static_cast<std::size_t>(centre * g.blocks + centre)] = Block::Square;
    auto scatter = [&](Block kind, int n) {
        for (int placed = 0; placed < n;) {
            auto& b = blocks[static_cast<std::size_t>(pb.random.range(0, g.blocks * g.blocks))];
            if (b != Block::Houses) continue;
            b = kind;
            ++placed;
        }
    };
    scatter(Block::Farm, 4);
    scatter(Block::Park, 4);
    // A fenced paddock of farm animals on a garden lot beside each spawn crossing.
    const std::vector<PlanBuilder::Pen> pens = pb.pens(g, [&](int bx, int bz) {
        return blocks[static_cast<std::size_t>(bz * g.blocks + bx)] == Block::Houses;
    });

    // Mission sites first, so nothing is put on them: bus stands on the square's pavements,
    // building lots among the houses.
    const float half = g.blockSize * 0.5f;
    const float lot = (g.blockSize - 2.0f * g.sidewalk) * 0.5f;
    const Vec3 sq = g.blockCentre(centre, centre);
    const float lane = half + 1.6f;
    plan.sites.busStands = {{{{sq.x, kStreetTop, sq.z + lane}, 90.0f},
                             {{sq.x + lane, kStreetTop, sq.z}, 0.0f},
                             {{sq.x, kStreetTop, sq.z - lane}, -90.0f},
                             {{sq.x - lane, kStreetTop, sq.z}, 180.0f}}};
    for (const Pose& p : plan.sites.busStands) pb.reserve(p.position, 6.0f);
    plan.sites.lotSize = {lot - 2.0f, 0.0f, lot - 2.0f};
    std::vector<Vec3> lots;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz)
            if (blocks[static_cast<std::size_t>(bz * g.blocks + bx)] == Block::Houses) {
                const Vec3 c = g.blockCentre(bx, bz);
                for (float sx : {-0.5f, 0.5f})
                    for (float sz : {-0.5f, 0.5f})
                        if (const Vec3 at{c.x + sx * lot, 0, c.z + sz * lot};
                            !PlanBuilder::isPen(pens, at))
                            lots.push_back(at);
            }
    std::vector<Vec3> missionLots;
    for (std::size_t i = 0; i < plan.sites.buildingLots.size(); ++i) {
        const std::size_t k =
            static_cast<std::size_t>(pb.random.range(0, static_cast<int>(lots.size())));
        const Vec3 at = lots[k];
        lots.erase(lots.begin() + static_cast<std::ptrdiff_t>(k));
        plan.sites.buildingLots[i] = {{at.x, kGardenTop, at.z}, 0.0f};
        missionLots.push_back(at);
        pb.reserve(at, 0.5f * lot);
    }

    int style = 0;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float inner = g.blockSize - 2.0f * g.sidewalk;
            switch (blocks[static_cast<std::size_t>(bz * g.blocks + bx)]) {
                case Block::Square:
                    square(pb, c, inner);
                    break;
                case Block::Farm:
                    farm(pb, c, inner);
                    break;
                case Block::Park:
                    park(pb, c, inner);
                    break;
                case Block::Houses:
                    for (float sx : {-0.5f, 0.5f})
                        for (float sz : {-0.5f, 0.5f}) {
                            const Vec3 at{c.x + sx * lot, 0, c.z + sz * lot};
                            const bool mission = std::any_of(
                                missionLots.begin(), missionLots.end(),
                                [&](const Vec3& m) { return glm::length(m - at) < 0.1f; });
                            if (mission)
                                pb.slab("MissionLot", {at.x, kGardenTop - 0.05f, at.z},
                                        {lot - 0.4f, 0.1f, lot - 0.4f}, Slab::Use::Garden);
                            else if (PlanBuilder::isPen(pens, at))
                                paddock(pb, at, lot, pens);
                            else
                                houseLot(pb, at, lot, style++);
                        }
                    break;
            }
        }
    streetside(pb, g);
    pb.routes(g);
    return plan;
}

}  // namespace content::city
