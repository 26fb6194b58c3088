/*
 * Turns a street grid and a seed into the contents of a city plan. Slabs, routes, spawn points and
 * pens all build on streetCentre, so they line up. Circles must be reserved before the props they
 * should keep out, since reserving removes nothing already added. spawnPoints has to run before
 * pens, which reads the chosen crossings back from the plan. The random choices here share one
 * sequence, so an added draw changes the later ones.
 */
#include "content/city/city_kit.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace content::city {

using engine::Vec3;

// Xorshift cannot leave a state of zero, so the constructor adds a constant to the scaled seed:
// seed 0 starts at 0x9e3779b9.
std::uint32_t CityRandom::next() {
    // xorshift32: small, and the same sequence everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and rounding cannot bring it to 1.
float CityRandom::unit() {
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

// An empty range gives lo without drawing, so the sequence does not advance. Otherwise range(0, 3)
// gives 0, 1 or 2.
int CityRandom::range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo));
}

// With the default grid the pitch is 47 and the half extent 122, so street 0 lies at -117.5 and
// street 5 at 117.5.
float StreetGrid::streetCentre(int i) const {
    return -halfExtent() + street * 0.5f + static_cast<float>(i) * pitch();
}

Vec3 StreetGrid::blockCentre(int bx, int bz) const {
    return {blockMin(bx) + blockSize * 0.5f, 0.0f, blockMin(bz) + blockSize * 0.5f};
}

Vec3 StreetGrid::intersection(int i, int j) const {
    return {streetCentre(i), kStreetTop, streetCentre(j)};
}

void PlanBuilder::slab(const char* name, const Vec3& centre, const Vec3& size, Slab::Use use) {
    plan_.slabs.push_back({name, centre, size, use});
}

void PlanBuilder::streetsAndSidewalks(const StreetGrid& g) {
    const float h = g.halfExtent();
    const float span = 2.0f * h;
    // The terrain reaches well past the streets, so the edge of the world is not in view.
    slab("Terrain", {0, -0.25f, 0},
         {span + 2.0f * kTerrainMargin, 0.5f, span + 2.0f * kTerrainMargin}, Slab::Use::Terrain);
    // Slabs are given by their centre, so a top at 0.02 needs the centre half a thickness lower,
    // at -0.03.
    constexpr float kThick = 0.1f;
    // Streets along x run the whole way; those along z stop at each crossing, so no two street
    // tops overlap (coplanar ones flickered against each other there).
    for (int i = 0; i <= g.blocks; ++i) {
        const float c = g.streetCentre(i);
        slab("StreetX", {0, kStreetTop - kThick * 0.5f, c}, {span, kThick, g.street},
             Slab::Use::Street);
        for (int b = 0; b < g.blocks; ++b)
            slab("StreetZ", {c, kStreetTop - kThick * 0.5f, g.blockMin(b) + g.blockSize * 0.5f},
                 {g.street, kThick, g.blockSize}, Slab::Use::Street);
    }
    const float thick = kSidewalkTop + 0.05f;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float half = g.blockSize * 0.5f;
            const float w = g.sidewalk;
            const float y = kSidewalkTop - thick * 0.5f;
            slab("Sidewalk", {c.x, y, c.z - half + w * 0.5f}, {g.blockSize, thick, w},
                 Slab::Use::Sidewalk);
            slab("Sidewalk", {c.x, y, c.z + half - w * 0.5f}, {g.blockSize, thick, w},
                 Slab::Use::Sidewalk);
            slab("Sidewalk", {c.x - half + w * 0.5f, y, c.z}, {w, thick, g.blockSize - 2 * w},
                 Slab::Use::Sidewalk);
            slab("Sidewalk", {c.x + half - w * 0.5f, y, c.z}, {w, thick, g.blockSize - 2 * w},
                 Slab::Use::Sidewalk);
        }
}

void PlanBuilder::reserve(const Vec3& at, float radius) {
    reserved_.push_back({at, radius});
}

bool PlanBuilder::isFree(const Vec3& at, float clearance) const {
    return std::none_of(reserved_.begin(), reserved_.end(), [&](const Reserved& r) {
        const float dx = at.x - r.at.x, dz = at.z - r.at.z;
        const float d = r.radius + clearance;
        return dx * dx + dz * dz < d * d;
    });
}

// A building needs half its longer side clear of a reserved circle, so 5 m for a footprint of 10
// by 6; other kinds need 0.3 m. A prop does not reserve its own place, so props are not kept apart
// from each other.
bool PlanBuilder::prop(PropKind kind, const Vec3& at, float yaw, float score, int style,
                       const Vec3& size) {
    const float clearance = kind == PropKind::Building ? 0.5f * std::max(size.x, size.z) : 0.3f;
    if (!isFree(at, clearance)) return false;
    plan_.props.push_back({kind, at, yaw, size, style, score});
    return true;
}

// Spacing is a lower limit, stretched so that both ends get a prop: 10 m at a spacing of 3 gives
// four props 3.33 m apart. A line shorter than the spacing gets one in its middle. Spacing must be
// above zero.
int PlanBuilder::row(PropKind kind, const Vec3& a, const Vec3& b, float spacing, float yaw,
                     float score, int style) {
    const float length = glm::length(b - a);
    const int n = std::max(1, static_cast<int>(std::floor(length / spacing)) + 1);
    int added = 0;
    for (int i = 0; i < n; ++i) {
        const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        added += prop(kind, a + (b - a) * t, yaw, score, style) ? 1 : 0;
    }
    return added;
}

int PlanBuilder::fenceRing(PropKind kind, const Vec3& c, float width, float depth, float score,
                           float gap, int style, float gapSide) {
    constexpr float kSegment = 2.0f;
    int added = 0;
    auto side = [&](Vec3 from, Vec3 to, float yaw, bool front) {
        const float len = glm::length(to - from);
        const int n = std::max(1, static_cast<int>(std::round(len / kSegment)));
        const Vec3 step = (to - from) / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            const Vec3 at = from + step * (static_cast<float>(i) + 0.5f);
            // Whole segments are left out by their centres, so the opening only roughly matches
            // the gap: a front 10 m wide has centres at -4, -2, 0, 2 and 4, and a gap of 3 drops
            // just the middle one, opening 2 m.
            if (front && std::abs(at.x - c.x) < gap * 0.5f) continue;
            added += prop(kind, at, yaw, score, style) ? 1 : 0;
        }
    };
    const float hx = width * 0.5f, hz = depth * 0.5f;
    // Each segment falls outwards, away from the garden.
    side({c.x - hx, c.y, c.z + hz}, {c.x + hx, c.y, c.z + hz}, 0.0f, gapSide >= 0.0f);
    side({c.x - hx, c.y, c.z - hz}, {c.x + hx, c.y, c.z - hz}, 180.0f, gapSide < 0.0f);
    side({c.x + hx, c.y, c.z - hz}, {c.x + hx, c.y, c.z + hz}, 90.0f, false);
    side({c.x - hx, c.y, c.z - hz}, {c.x - hx, c.y, c.z + hz}, -90.0f, false);
    return added;
}

void PlanBuilder::routes(const StreetGrid& g) {
    const float half = g.blockSize * 0.5f - g.sidewalk * 0.5f;
    for (int bx = 0; bx < g.blocks; ++bx)
        for (int bz = 0; bz < g.blocks; ++bz) {
            const Vec3 c = g.blockCentre(bx, bz);
            const float y = kSidewalkTop;
            plan_.routes.sidewalkLoops.push_back({{c.x - half, y, c.z - half},
                                                  {c.x, y, c.z - half},
                                                  {c.x + half, y, c.z - half},
                                                  {c.x + half, y, c.z},
                                                  {c.x + half, y, c.z + half},
                                                  {c.x, y, c.z + half},
                                                  {c.x - half, y, c.z + half},
                                                  {c.x - half, y, c.z}});
        }
    // Round the whole city, then round each pair of neighbouring inner blocks.
    const int n = g.blocks;
    auto ring = [&](int i0, int j0, int i1, int j1) {
        plan_.routes.patrolLoops.push_back({g.intersection(i0, j0), g.intersection(i1, j0),
                                            g.intersection(i1, j1), g.intersection(i0, j1)});
    };
    ring(0, 0, n, n);
    // Steps of two keep the inner rings on even street lines, which spawnPoints relies on. Five
    // blocks give starts 0 and 2 on each axis, so four rings, and the last row and column get
    // none.
    for (int i = 0; i + 2 <= n; i += 2)
        for (int j = 0; j + 2 <= n; j += 2) ring(i, j, i + 2, j + 2);
}

void PlanBuilder::spawnPoints(const StreetGrid& g) {
    // Odd crossings sit inside the patrol rings round pairs of blocks (see routes), a whole
    // block from every patrolled street: the creature does not start under a patrol's nose.
    std::vector<Vec3> crossings;
    for (int i = 1; i < g.blocks; i += 2)
        for (int j = 1; j < g.blocks; j += 2) crossings.push_back(g.intersection(i, j));
    for (std::size_t k = crossings.size(); k > 1; --k)
        std::swap(crossings[k - 1],
                  crossings[static_cast<std::size_t>(random.range(0, static_cast<int>(k)))]);
    for (std::size_t level = 0; level < plan_.spawnPoints.size(); ++level) {
        // Levels take the shuffled crossings in turn and begin again when they run out: with four,
        // the fifth level shares the first one's.
        const Vec3 at = crossings[level % crossings.size()];
        plan_.spawnPoints[level] = at;
        reserve(at, g.street * 0.5f);
    }
}

std::vector<PlanBuilder::Pen> PlanBuilder::pens(const StreetGrid& g,
                                                const std::function<bool(int, int)>& hosts) {
    std::vector<Vec3> crossings;
    // Levels can share a crossing, so places less than 1 m apart count once and get one pen.
    for (const Vec3& p : plan_.spawnPoints)
        if (std::none_of(crossings.begin(), crossings.end(),
                         [&](const Vec3& q) { return glm::distance(p, q) < 1.0f; }))
            crossings.push_back(p);
    const float lot = (g.blockSize - 2.0f * g.sidewalk) * 0.5f;
    std::vector<Pen> out;
    for (const Vec3& at : crossings) {
        // The crossing's grid indices: the blocks round it are i - 1 and i on each axis.
        const int i = static_cast<int>(std::lround((at.x - g.streetCentre(0)) / g.pitch()));
        // Undoes streetCentre: by default a crossing at -70.5 is 47 from street 0, so index 1.
        // Rounding absorbs float error that truncating could turn into the index below.
        const int j = static_cast<int>(std::lround((at.z - g.streetCentre(0)) / g.pitch()));
        std::vector<std::pair<int, int>> around;
        for (int bx : {i - 1, i})
            for (int bz : {j - 1, j})
                if (bx >= 0 && bz >= 0 && bx < g.blocks && bz < g.blocks && hosts(bx, bz))
                    around.emplace_back(bx, bz);
        // A crossing with no allowed block gets no pen, draws no random number and leaves its
        // levels' yaw as it was.
        if (around.empty()) continue;
        const auto [bx, bz] =
            around[static_cast<std::size_t>(random.range(0, static_cast<int>(around.size())))];
        const Vec3 c = g.blockCentre(bx, bz);
        // The block's corner lot that faces the crossing.
        const Vec3 facing{bx == i ? -1.0f : 1.0f, 0.0f, bz == j ? -1.0f : 1.0f};
        // Half a lot from the block's centre towards the crossing: by default block 1, seen from
        // crossing 1, gives -47 - 8.25 = -55.25.
        const Vec3 centre{c.x + facing.x * 0.5f * lot, 0.0f, c.z + facing.z * 0.5f * lot};
        // Inside its rim, where a fence may stand.
        reserve(centre, 0.5f * lot - 1.0f);
        out.push_back({centre, facing});
        const float half = 0.5f * lot - 2.0f;
        plan_.pastures.push_back({centre, half, half});
        // The creature starts facing up the street that has the pen ahead on its right, where
        // the follow camera leaves the most of the view.
        const Vec3 toPen = -facing;
        // A pen towards +x and +z gives 0, -x and -z 180, +x and -z 90, and -x and +z -90.
        const float yaw = toPen.x * toPen.z > 0.0f ? (toPen.z > 0.0f ? 0.0f : 180.0f)
                                                   : (toPen.x > 0.0f ? 90.0f : -90.0f);
        for (std::size_t k = 0; k < plan_.spawnPoints.size(); ++k)
            if (glm::distance(plan_.spawnPoints[k], at) < 1.0f) plan_.spawnYaws[k] = yaw;
    }
    return out;
}

// Height is ignored, and 0.1 m is allowed for float error between this centre and the one pens
// worked out.
bool PlanBuilder::isPen(const std::vector<Pen>& pens, const Vec3& lotCentre) {
    return std::any_of(pens.begin(), pens.end(), [&](const Pen& p) {
        return std::abs(p.centre.x - lotCentre.x) < 0.1f &&
               std::abs(p.centre.z - lotCentre.z) < 0.1f;
    });
}

}  // namespace content::city
