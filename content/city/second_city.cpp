#include <algorithm>

#include "content/city/city_kit.hpp"
#include "content/city/city_planners.hpp"

namespace content::city {

namespace {

using engine::Vec3;

enum class Block { Towers, BigTower, Works, Plaza };

const StreetGrid kGrid{5, 40.0f, 14.0f, 4.0f};

constexpr float kWallScore = 0.5f, kPipeScore = 1.5f, kTreeScore = 2.0f, kBarrelScore = 2.0f,
                kBoxScore = 0.5f, kMetalFenceScore = 1.0f;
constexpr int kTowerStyle = 100;

void tower(PlanBuilder& pb, const Vec3& c, float lot, int style) {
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
            pb.prop(PropKind::wallHited, p, alongX ? (side > 0 ? 0.0f : 180.0f) : side * 90.0f,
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
        pb.prop(PropKind::Box, {c.x - edge + 1.0f, kSidewalkTop, c.z - edge + 1.0f},
                r.range(0.0f, 90.0f), kBoxScore, r.range(0, 3));
        pb.prop(PropKind::Barrel, {c.x - edge + 2.2f, kSidewalkTop, c.z - edge + 1.0f}, 0.0f,
                kBarrelScore, r.range(0, 3));
    }
}

// A metal-fenced yard on a tower lot, its gate towards the spawn crossing it faces.
void yardPen(PlanBuilder& pb, const Vec3& c, float lot, const std::vector<PlanBuilder::Pen>& pens) {
    const auto pen = std::find_if(pens.begin(), pens.end(), [&](const PlanBuilder::Pen& p) {
        return glm::distance(p.centre, Vec3(c.x, 0.0f, c.z)) < 0.1f;
    });
    pb.fenceRing(PropKind::MetalFence, {c.x, kSidewalkTop, c.z}, lot - 1.2f, lot - 1.2f,
                 kMetalFenceScore, 6.0f, 0, pen == pens.end() ? 1.0f : pen->facing.z);
}

void works(PlanBuilder& pb, const Vec3& c, float inner) {
    CityRandom& r = pb.random;
    pb.fenceRing(PropKind::MetalFence, {c.x, kSidewalkTop, c.z}, inner - 1.0f, inner - 1.0f,
                 kMetalFenceScore, 5.0f);
    pb.row(PropKind::GasPipeline, {c.x - 9.0f, kSidewalkTop, c.z - 5.0f},
           {c.x + 6.0f, kSidewalkTop, c.z - 5.0f}, 3.0f, 0.0f, kPipeScore);
    pb.row(PropKind::GasPipeline, {c.x + 10.0f, kSidewalkTop, c.z - 12.0f},
           {c.x + 10.0f, kSidewalkTop, c.z - 3.0f}, 3.0f, 90.0f, kPipeScore);
    for (int i = 0; i < 10; ++i) {
        pb.prop(PropKind::Box,
                {c.x + r.range(-12.0f, 12.0f), kSidewalkTop, c.z + r.range(2.0f, 12.0f)},
                r.range(0.0f, 90.0f), kBoxScore, r.range(0, 3));
        pb.prop(PropKind::Barrel,
                {c.x + r.range(-12.0f, 12.0f), kSidewalkTop, c.z + r.range(-12.0f, -8.0f)}, 0.0f,
                kBarrelScore, r.range(0, 3));
    }
    for (float t = -12.0f; t <= 12.0f; t += 1.0f)
        pb.prop(PropKind::wallHited, {c.x + t, kSidewalkTop, c.z + 0.5f}, 0.0f, kWallScore,
                static_cast<int>(t) & 1);
}

void plaza(PlanBuilder& pb, const Vec3& c, float inner) {
    CityRandom& r = pb.random;
    pb.slab("Plaza", {c.x, kSidewalkTop - 0.085f, c.z}, {inner, 0.17f, inner}, Slab::Use::Square);
    pb.plan().pastures.push_back({{c.x, 0.0f, c.z}, 0.4f * inner, 0.4f * inner});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            pb.prop(PropKind::Tree,
                    {c.x - 12.0f + 8.0f * static_cast<float>(i), kSidewalkTop,
                     c.z - 12.0f + 8.0f * static_cast<float>(j)},
                    r.range(0.0f, 360.0f), kTreeScore, r.range(0, 4));
    for (int i = 0; i < 6; ++i)
        pb.prop(PropKind::Embralla,
                {c.x - 10.0f + 4.0f * static_cast<float>(i), kSidewalkTop, c.z + 2.0f},
                r.range(0.0f, 360.0f), 0.0f, i);
}

void streetside(PlanBuilder& pb, const StreetGrid& g) {
    CityRandom& r = pb.random;
    const float half = g.blockSize * 0.5f;
    const float kerb = half - 0.6f;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float y = kSidewalkTop;
            // Lights face the street on the north and east, poles carry the wires south and west.
            pb.row(PropKind::StreetLightpole, {c.x - half + 5.0f, y, c.z + kerb},
                   {c.x + half - 5.0f, y, c.z + kerb}, 10.0f, 0.0f, 0.1f);
            pb.row(PropKind::StreetLightpole, {c.x + kerb, y, c.z - half + 8.0f},
                   {c.x + kerb, y, c.z + half - 8.0f}, 12.0f, 90.0f, 0.1f);
            pb.row(PropKind::Electricitypole, {c.x - half + 4.0f, y, c.z - kerb},
                   {c.x + half - 4.0f, y, c.z - kerb}, 16.0f, 180.0f, 0.0f);
            pb.row(PropKind::Electricitypole, {c.x - kerb, y, c.z - half + 8.0f},
                   {c.x - kerb, y, c.z + half - 8.0f}, 12.0f, -90.0f, 0.0f);
            pb.row(PropKind::Tree, {c.x - half + 9.0f, y, c.z + kerb - 1.6f},
                   {c.x + half - 9.0f, y, c.z + kerb - 1.6f}, 11.0f, 0.0f, kTreeScore,
                   r.range(0, 4));
        }
    int stops = 0;
    for (int tries = 0; stops < 14 && tries < 300; ++tries) {
        const Vec3 c = g.blockCentre(r.range(0, g.blocks), r.range(0, g.blocks));
        const Vec3 at{c.x + r.range(-12.0f, 12.0f), kSidewalkTop, c.z - half + g.sidewalk * 0.5f};
        if (pb.prop(PropKind::Busstop, at, 180.0f, 0.0f)) {
            pb.reserve(at, 2.5f);
            ++stops;
        }
    }
    // Parked cars both sides of every street.
    for (int line = 0; line <= g.blocks; ++line)
        for (float side : {-1.0f, 1.0f})
            for (int axis = 0; axis < 2; ++axis) {
                const float across = g.streetCentre(line) + side * (g.street * 0.5f - 1.4f);
                for (float along = -g.halfExtent() + 10.0f; along < g.halfExtent() - 10.0f;
                     along += 6.5f) {
                    if (!r.chance(0.3f)) continue;
                    const Vec3 at = axis == 0 ? Vec3{along, kStreetTop, across}
                                              : Vec3{across, kStreetTop, along};
                    if (pb.prop(PropKind::Cars, at, axis == 0 ? 90.0f : 0.0f, 1.0f, r.range(0, 6)))
                        pb.reserve(at, 2.6f);
                }
            }
}

}  // namespace

CityPlan planSecondCity(std::uint32_t seed) {
    CityPlan plan;
    plan.name = "SecondCity";
    plan.seed = seed;
    plan.halfExtent = kGrid.halfExtent();
    PlanBuilder pb(plan, seed);
    const StreetGrid& g = kGrid;
    pb.streetsAndSidewalks(g);
    pb.spawnPoints(g);

    std::vector<Block> blocks(static_cast<std::size_t>(g.blocks * g.blocks), Block::Towers);
    auto scatter = [&](Block kind, int n) {
        for (int placed = 0; placed < n;) {
            auto& b = blocks[static_cast<std::size_t>(pb.random.range(0, g.blocks * g.blocks))];
            if (b != Block::Towers) continue;
            b = kind;
            ++placed;
        }
    };
    scatter(Block::BigTower, 3);
    scatter(Block::Works, 2);
    scatter(Block::Plaza, 2);
    // A fenced yard of dogs and small dinosaurs on a tower lot beside each spawn crossing.
    const std::vector<PlanBuilder::Pen> pens = pb.pens(g, [&](int bx, int bz) {
        return blocks[static_cast<std::size_t>(bz * g.blocks + bx)] == Block::Towers;
    });

    const float half = g.blockSize * 0.5f;
    const float lot = (g.blockSize - 2.0f * g.sidewalk) * 0.5f;
    // Bus stands on the pavements of four different blocks, building lots among the towers.
    for (std::size_t i = 0; i < plan.sites.busStands.size(); ++i) {
        const int bx = 1 + static_cast<int>(i % 2) * 2, bz = 1 + static_cast<int>(i / 2) * 2;
        const Vec3 c = g.blockCentre(bx, bz);
        const Pose p{{c.x + 6.0f, kStreetTop, c.z + half + 1.6f}, 90.0f};
        plan.sites.busStands[i] = p;
        pb.reserve(p.position, 6.0f);
    }
    plan.sites.lotSize = {lot - 2.0f, 0.0f, lot - 2.0f};
    std::vector<Vec3> lots;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz)
            if (blocks[static_cast<std::size_t>(bz * g.blocks + bx)] == Block::Towers) {
                const Vec3 c = g.blockCentre(bx, bz);
                for (float sx : {-0.5f, 0.5f})
                    for (float sz : {-0.5f, 0.5f})
                        if (const Vec3 at{c.x + sx * lot, 0, c.z + sz * lot};
                            !PlanBuilder::isPen(pens, at))
                            lots.push_back(at);
            }
    for (std::size_t i = 0; i < plan.sites.buildingLots.size(); ++i) {
        const std::size_t k =
            static_cast<std::size_t>(pb.random.range(0, static_cast<int>(lots.size())));
        const Vec3 at{lots[k].x, kSidewalkTop, lots[k].z};
        lots.erase(lots.begin() + static_cast<std::ptrdiff_t>(k));
        plan.sites.buildingLots[i] = {at, 0.0f};
        pb.reserve(at, 0.5f * lot);
    }

    int style = 0;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float inner = g.blockSize - 2.0f * g.sidewalk;
            // The ground inside a block is paved to the pavement's height.
            if (blocks[static_cast<std::size_t>(bz * g.blocks + bx)] != Block::Plaza)
                pb.slab("Yard", {c.x, kSidewalkTop - 0.085f, c.z}, {inner, 0.17f, inner},
                        Slab::Use::Garden);
            switch (blocks[static_cast<std::size_t>(bz * g.blocks + bx)]) {
                case Block::Towers:
                    for (float sx : {-0.5f, 0.5f})
                        for (float sz : {-0.5f, 0.5f})
                            if (const Vec3 at{c.x + sx * lot, 0, c.z + sz * lot};
                                PlanBuilder::isPen(pens, at))
                                yardPen(pb, at, lot, pens);
                            else
                                tower(pb, at, lot, style++);
                    break;
                case Block::BigTower: {
                    const Vec3 size{24.0f, pb.random.range(60.0f, 90.0f), 24.0f};
                    pb.prop(PropKind::Building, {c.x, kSidewalkTop, c.z}, 0.0f, 3.5f,
                            kTowerStyle + style++, size);
                    pb.reserve(c, 13.0f);
                    pb.fenceRing(PropKind::MetalFence, {c.x, kSidewalkTop, c.z}, inner - 1.0f,
                                 inner - 1.0f, kMetalFenceScore, 6.0f);
                    break;
                }
                case Block::Works:
                    works(pb, c, inner);
                    break;
                case Block::Plaza:
                    plaza(pb, c, inner);
                    break;
            }
        }
    streetside(pb, g);
    pb.routes(g);
    return plan;
}

}  // namespace content::city
