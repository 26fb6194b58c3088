/*
 * Turns a city table and a seed into a finished plan. The table is checked first; then the streets
 * and spawn points are laid, each block gets a kind, pens and mission sites are claimed, the
 * blocks are furnished, and kerb rows, bus stops, parked cars and routes follow. The steps share
 * one PlanBuilder, which writes into the plan and holds the random generator, so adding, dropping
 * or reordering a draw changes what later draws give for the same seed. Places are reserved before
 * the steps that must keep clear of them.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/city/city_table.hpp"

namespace content::city {

namespace {

using engine::Vec3;

// The pen's fence keeps its gate on the side that faces the spawn crossing.
void furnishPen(PlanBuilder& pb, const Vec3& c, float lot,
                const std::vector<PlanBuilder::Pen>& pens, const PenLook& look) {
    // The pen is found again by its centre, compared at height 0 with a small tolerance. If none
    // matches, the fence ring below falls back to a facing of 1.
    const auto pen = std::find_if(pens.begin(), pens.end(), [&](const PlanBuilder::Pen& p) {
        return glm::distance(p.centre, Vec3(c.x, 0.0f, c.z)) < 0.1f;
    });
    if (look.ground)
        pb.slab(look.ground, {c.x, kGardenTop - 0.05f, c.z}, {lot - 0.4f, 0.1f, lot - 0.4f},
                Slab::Use::Garden);
    // On the lot's rim, just outside the pen's reserved circle.
    pb.fenceRing(look.fence, {c.x, kGardenTop, c.z}, lot - 1.2f, lot - 1.2f, look.fenceScore, 6.0f,
                 look.fenceStyle, pen == pens.end() ? 1.0f : pen->facing.z);
}

// The mission buses stand in the kerb lane, a metre and a half past the pavement.
void busStands(PlanBuilder& pb, const CityTable& t) {
    const StreetGrid& g = t.grid;
    // Measured from the block's centre: for a block side of 38 the bus stands 20.6 out, across
    // whichever axis has a side of +1 or -1.
    const float lane = g.blockSize * 0.5f + 1.6f;
    for (std::size_t i = 0; i < t.busStands.size(); ++i) {
        const BusStandPlace& p = t.busStands[i];
        const Vec3 c = g.blockCentre(p.bx, p.bz);
        Vec3 at{c.x + p.sideX * lane, kStreetTop, c.z + p.sideZ * lane};
        // A side on z means that the kerb runs along x, so the shift along the kerb goes to x;
        // otherwise it goes to z.
        if (p.sideZ != 0.0f)
            at.x += p.along;
        else
            at.z += p.along;
        // The plan's array has a fixed size; check() has already made sure that the table lists
        // exactly as many stands.
        pb.plan().sites.busStands[i] = {at, p.yaw};
        pb.reserve(at, 6.0f);
    }
}

void kerbRows(PlanBuilder& pb, const CityTable& t) {
    const StreetGrid& g = t.grid;
    const float half = g.blockSize * 0.5f;
    // The row's line lies 0.6 inside the block's edge: 18.4 from the centre for a block side of
    // 38.
    const float kerb = half - 0.6f;
    const float y = kSidewalkTop;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            for (const KerbRow& row : t.kerbRows) {
                Vec3 a, b;
                if (row.sideZ != 0.0f) {
                    float z = c.z + row.sideZ * kerb;
                    // Subtracting along the outward side moves the row towards the block's centre
                    // on either kerb: with sideZ = -1 it raises z.
                    if (row.back != 0.0f) z -= row.sideZ * row.back;
                    a = {c.x - half + row.inset, y, z};
                    b = {c.x + half - row.inset, y, z};
                } else {
                    float x = c.x + row.sideX * kerb;
                    if (row.back != 0.0f) x -= row.sideX * row.back;
                    a = {x, y, c.z - half + row.inset};
                    b = {x, y, c.z + half - row.inset};
                }
                // One style serves the whole row. A row without styles draws nothing, so giving it
                // some shifts the random sequence for everything planned after it.
                const int style = row.styles > 0 ? pb.random.range(0, row.styles) : 0;
                pb.row(row.kind, a, b, row.spacing, row.yaw, row.score, style);
            }
        }
}

void busStops(PlanBuilder& pb, const CityTable& t) {
    const StreetGrid& g = t.grid;
    const BusStops& s = t.busStops;
    CityRandom& r = pb.random;
    const float half = g.blockSize * 0.5f;
    int stops = 0;
    // The limit on tries ends the loop even when the city has no room left, so fewer stops than
    // asked for may be placed.
    for (int tries = 0; stops < s.count && tries < s.tries; ++tries) {
        // The block's row before its column, as the cities were first planned.
        const int bz = r.range(0, g.blocks);
        const int bx = r.range(0, g.blocks);
        const Vec3 c = g.blockCentre(bx, bz);
        const float x = c.x + r.range(-s.spread, s.spread);
        // The middle of the pavement's width: with a block side of 38, a pavement of 2.5 and side
        // +1, z is 19 - 1.25 = 17.75 from the block's centre.
        const Vec3 at{x, kSidewalkTop, c.z + s.side * half - s.side * (g.sidewalk * 0.5f)};
        // A refused place costs a try but is neither reserved nor counted.
        if (pb.prop(PropKind::BusStop, at, s.yaw, 0.0f)) {
            pb.reserve(at, 2.5f);
            ++stops;
        }
    }
}

// Returns whether the car was placed, which the scattered way needs for its count. The style is
// drawn before the place is tried, so a refused car still moves the random sequence on.
bool parkedCar(PlanBuilder& pb, const Parking& p, const Vec3& at, bool alongX) {
    const int style = pb.random.range(0, p.styles);
    if (!pb.prop(PropKind::ParkedCar, at, alongX ? 90.0f : 0.0f, 1.0f, style)) return false;
    pb.reserve(at, p.clearance);
    return true;
}

void parkedCars(PlanBuilder& pb, const CityTable& t) {
    const StreetGrid& g = t.grid;
    const Parking& p = t.parking;
    CityRandom& r = pb.random;
    // Distance from the street's centre line to the car's middle: a street 9 wide with an inset of
    // 1.3 gives 3.2.
    const float inLane = g.street * 0.5f - p.kerbInset;
    if (p.way == Parking::Way::Scattered) {
        int cars = 0;
        for (int tries = 0; cars < p.count && tries < p.tries; ++tries) {
            const bool alongX = r.chance(0.5f);
            const int line = r.range(0, g.blocks + 1);
            const float side = r.chance(0.5f) ? 1.0f : -1.0f;
            const float across = g.streetCentre(line) + side * inLane;
            const float along =
                r.range(-g.halfExtent() + p.endMargin, g.halfExtent() - p.endMargin);
            const Vec3 car =
                alongX ? Vec3{along, kStreetTop, across} : Vec3{across, kStreetTop, along};
            cars += parkedCar(pb, p, car, alongX) ? 1 : 0;
        }
        return;
    }
    // Walks both kerbs of every street line on both axes, stepping from one end margin to the
    // other. The nesting fixes the order of the draws, and with it which places get a car.
    for (int line = 0; line <= g.blocks; ++line)
        for (float side : {-1.0f, 1.0f})
            for (int axis = 0; axis < 2; ++axis) {
                const float across = g.streetCentre(line) + side * inLane;
                for (float along = -g.halfExtent() + p.endMargin;
                     along < g.halfExtent() - p.endMargin; along += p.spacing) {
                    // Drawn at each step, before the place is tried, so a refused car is not made
                    // up for elsewhere.
                    if (!r.chance(p.chance)) continue;
                    parkedCar(pb, p,
                              axis == 0 ? Vec3{along, kStreetTop, across}
                                        : Vec3{across, kStreetTop, along},
                              axis == 0);
                }
            }
}

// Does not return, so the checks can go on as if the refused case were gone. The message starts
// with the table's name, as in "the city table FirstCity names no kind of block".
[[noreturn]] void refuse(const CityTable& t, const std::string& why) {
    throw std::invalid_argument(std::string("the city table ") + t.name + " " + why);
}

// A table that cannot make a city would hang the planner (more counted blocks than plain
// ones) or read past its lists: it is refused before any planning.
void check(const CityTable& t) {
    const int blocks = t.grid.blocks * t.grid.blocks;
    if (t.grid.blocks < 2) refuse(t, "needs a grid of at least 2 x 2 blocks");
    if (t.kinds.empty()) refuse(t, "names no kind of block");
    for (const BlockKind& k : t.kinds)
        if (!k.furnish) refuse(t, "has a kind of block without a furnishing");
    const auto known = [&](int kind) {
        return kind >= 0 && kind < static_cast<int>(t.kinds.size());
    };
    if (t.centreKind != -1 && !known(t.centreKind)) refuse(t, "puts an unknown kind in the centre");
    // A centre of kind 0 is a plain block and -1 leaves it plain too, so only a higher kind takes
    // a block away from the plain ones.
    int counted = t.centreKind > 0 ? 1 : 0;
    for (const BlockCount& n : t.counts) {
        if (!known(n.kind) || n.kind == 0 || n.count < 0)
            refuse(t,
                   "counts plain blocks, blocks of an unknown kind or a negative number of them");
        counted += n.count;
    }
    // The centre and the counted kinds together must leave at least one plain block: 1 + 4 + 4 = 9
    // of 25 passes, 25 of 25 does not.
    if (counted >= blocks)
        refuse(t, "asks for " + std::to_string(counted) + " special blocks of " +
                      std::to_string(blocks) + "; some must stay plain");
    if (t.busStands.size() != MissionSites{}.busStands.size())
        refuse(t, "places " + std::to_string(t.busStands.size()) + " mission buses, not " +
                      std::to_string(MissionSites{}.busStands.size()));
    // The block's place is only used to work out coordinates, so one outside the grid would
    // otherwise put a bus beyond the city without any error.
    for (const BusStandPlace& p : t.busStands)
        if (p.bx < 0 || p.bz < 0 || p.bx >= t.grid.blocks || p.bz >= t.grid.blocks)
            refuse(t, "puts a mission bus beside a block outside the grid");
}

}  // namespace

// Throws std::invalid_argument when the table is unusable, or when the plain blocks leave too few
// lots for the mission buildings; the latter is known only after the pens have been chosen.
CityPlan planCity(const CityTable& t, std::uint32_t seed) {
    check(t);
    CityPlan plan;
    plan.name = t.name;
    plan.seed = seed;
    plan.brightTown = t.brightTown;
    plan.halfExtent = t.grid.halfExtent();
    PlanBuilder pb(plan, seed);
    const StreetGrid& g = t.grid;
    pb.streetsAndSidewalks(g);
    pb.spawnPoints(g);

    // Every block plain, then the centre and the counted kinds on plain blocks picked at random.
    const auto at = [&](int bx, int bz) { return static_cast<std::size_t>(bz * g.blocks + bx); };
    // One kind index per block, row by row (bz * blocks + bx), with 0 for plain.
    std::vector<int> blocks(static_cast<std::size_t>(g.blocks * g.blocks), 0);
    // Integer division finds the middle: a grid of 5 gives block (2, 2), index 12. An even grid
    // has no middle block, and the one just past it is taken.
    if (t.centreKind >= 0) blocks[at(g.blocks / 2, g.blocks / 2)] = t.centreKind;
    for (const BlockCount& n : t.counts)
        for (int placed = 0; placed < n.count;) {
            int& b = blocks[static_cast<std::size_t>(pb.random.range(0, g.blocks * g.blocks))];
            // A block already taken is drawn again without counting. This ends because check()
            // guarantees that plain blocks are left over.
            if (b != 0) continue;
            b = n.kind;
            ++placed;
        }
    // The first animals graze in a pen on a plain lot beside each spawn crossing.
    const std::vector<PlanBuilder::Pen> pens =
        pb.pens(g, [&](int bx, int bz) { return blocks[at(bx, bz)] == 0; });

    // Mission sites before the furnishing, so that nothing is put on them.
    busStands(pb, t);
    // A quarter block's side: a block of 38 with pavements of 2.5 has 33 inside, so lots of 16.5
    // whose centres lie 8.25 from the block's centre on each axis.
    const float lot = (g.blockSize - 2.0f * g.sidewalk) * 0.5f;
    plan.sites.lotSize = {lot - 2.0f, 0.0f, lot - 2.0f};
    std::vector<Vec3> lots;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz)
            if (blocks[at(bx, bz)] == 0) {
                const Vec3 c = g.blockCentre(bx, bz);
                for (float sx : {-0.5f, 0.5f})
                    for (float sz : {-0.5f, 0.5f})
                        if (const Vec3 l{c.x + sx * lot, 0, c.z + sz * lot};
                            !PlanBuilder::isPen(pens, l))
                            lots.push_back(l);
            }
    if (lots.size() < plan.sites.buildingLots.size())
        refuse(t, "leaves " + std::to_string(lots.size()) + " plain lots for " +
                      std::to_string(plan.sites.buildingLots.size()) + " mission buildings");
    std::vector<Vec3> missionLots;
    for (Pose& site : plan.sites.buildingLots) {
        // Drawn without putting back: the chosen lot is erased, so no two mission buildings share
        // one. The size check above keeps the list from running empty.
        const auto k = static_cast<std::size_t>(pb.random.range(0, static_cast<int>(lots.size())));
        const Vec3 l = lots[k];
        lots.erase(lots.begin() + static_cast<std::ptrdiff_t>(k));
        site = {{l.x, kGardenTop, l.z}, 0.0f};
        missionLots.push_back(l);
        pb.reserve(l, 0.5f * lot);
    }
    // Lot centres are worked out again during furnishing, so they are matched by distance, not by
    // exact equality. Both sides have height 0.
    const auto isMissionLot = [&](const Vec3& l) {
        return std::any_of(missionLots.begin(), missionLots.end(),
                           [&](const Vec3& m) { return glm::length(m - l) < 0.1f; });
    };

    // Shared by all blocks and passed by reference, so the furnishings number their buildings
    // across the whole city.
    int style = 0;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float inner = g.blockSize - 2.0f * g.sidewalk;
            const BlockKind& kind = t.kinds[static_cast<std::size_t>(blocks[at(bx, bz)])];
            // The slab is lowered by half its thickness so that its top is level with the pavement
            // whatever the thickness.
            if (const BlockGround& ground = kind.ground; ground.name)
                pb.slab(ground.name, {c.x, kSidewalkTop - 0.5f * ground.thickness, c.z},
                        {inner, ground.thickness, inner}, ground.use);
            if (kind.pasture > 0.0f)
                plan.pastures.push_back(
                    {{c.x, 0.0f, c.z}, kind.pasture * inner, kind.pasture * inner});
            if (!kind.inLots) {
                kind.furnish(pb, c, inner, style);
                continue;
            }
            for (float sx : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    const Vec3 l{c.x + sx * lot, 0, c.z + sz * lot};
                    // The mission lot is tested first, then the pen, and the rest is furnished.
                    // Without a mission lawn, a mission lot goes to the furnishing, and only its
                    // reservation marks it.
                    if (t.missionLotGround && isMissionLot(l))
                        pb.slab(t.missionLotGround, {l.x, kGardenTop - 0.05f, l.z},
                                {lot - 0.4f, 0.1f, lot - 0.4f}, Slab::Use::Garden);
                    else if (PlanBuilder::isPen(pens, l))
                        furnishPen(pb, l, lot, pens, t.pen);
                    else
                        kind.furnish(pb, l, lot, style);
                }
        }

    // These come after the blocks and draw from the same generator, so their order is part of what
    // a seed means.
    kerbRows(pb, t);
    busStops(pb, t);
    parkedCars(pb, t);
    pb.routes(g);
    return plan;
}

}  // namespace content::city
