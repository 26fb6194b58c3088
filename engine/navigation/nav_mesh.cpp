/*
 * Builds a Detour navigation mesh from scene geometry and answers nearest-point and path questions
 * on it. build sizes the polygon references, sets up the mesh through init, adds the baked tiles
 * and calls finish, which measures the result and creates the query. A build that fails on the way
 * still returns an object, with a polygon count of zero. The searches go through findNearest,
 * which refuses an empty mesh, so they need no checks of their own.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <type_traits>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/internal/recast_tiles.hpp"

namespace engine {

// The header passes references as plain unsigned int and build divides 32 bits between their
// parts; wider references would break both.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "the packaged Detour uses 32-bit refs");

namespace {

// Nodes for main-thread searches: enough for a walk across a whole city.
constexpr int kQueryNodes = 8192;
// Caps the polygons in a route and also the corners drawn from it.
constexpr int kMaxPath = 2048;

// The smallest number of bits whose power of two reaches v: 1 gives 0, 5 gives 3 and 8 gives 3.
int bitsFor(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

}  // namespace

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(detail::kWalkFlag);
}

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first. Either pointer may still be null, which
    // Detour's free functions accept.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

const dtQueryFilter& NavMesh::filter() const {
    return *filter_;
}

std::shared_ptr<NavMesh> NavMesh::bake(const Scene& scene, const NavMeshSettings& settings) {
    NavMeshGeometry geometry = NavMeshGeometry::collect(scene);
    if (geometry.empty())
        log().warn("navigation bake of scene '{}': it has no active NavMeshSource", scene.name());
    return build(geometry, settings);
}

std::shared_ptr<NavMesh> NavMesh::build(const NavMeshGeometry& geometry,
                                        const NavMeshSettings& settings) {
    std::shared_ptr<NavMesh> m(new NavMesh());
    m->settings_ = detail::sanitized(settings);
    // Neither mesh_ nor query_ exists on this path; callers must check empty() before using the
    // Detour accessors.
    if (geometry.empty()) return m;

    const detail::TileGrid grid = detail::tileGridFor(geometry, m->settings_);
    // A grid of 20 by 15 has 300 tiles and needs 9 bits, leaving 13 for polygons, or 8192 per
    // tile, and 10 for salt. With 4 tiles the polygon share stops at 16 bits and the salt gets 14.
    const int tileBits = bitsFor(static_cast<unsigned>(grid.width * grid.height));
    // 32-bit polygon references: at least 10 bits of salt, the rest split between the tile
    // number and the polygon within a tile.
    const int polyBits = std::min(16, 22 - tileBits);
    // Fewer than 8 bits means more than 14 for tiles, so grids above 16384 tiles are refused.
    if (polyBits < 8) {
        log().error("navigation bake: {}x{} tiles are too many; raise the tile size", grid.width,
                    grid.height);
        return m;
    }
    dtNavMeshParams params{};
    params.orig[0] = grid.origin.x;
    params.orig[1] = grid.origin.y;
    params.orig[2] = grid.origin.z;
    params.tileWidth = grid.tileWorld;
    params.tileHeight = grid.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (!m->init(&params)) return m;

    detail::TileBuild tiles = detail::buildTiles(geometry, m->settings_, grid);
    for (const std::string& e : tiles.errors) log().error("navigation bake: {}", e);
    for (detail::BuiltTile& t : tiles.tiles) {
        const auto* header = reinterpret_cast<const dtMeshHeader*>(t.data);
        // A polygon number past this limit would not fit its share of the reference, so the tile
        // is dropped and the others are still added.
        if (header->polyCount > params.maxPolys) {
            log().error("navigation bake: tile {},{} has {} polygons, more than {}", t.x, t.y,
                        header->polyCount, params.maxPolys);
            dtFree(t.data);
            continue;
        }
        // With DT_TILE_FREE_DATA the mesh owns the bytes once the call succeeds. After a failure
        // they are still ours and must be freed here.
        if (dtStatusFailed(m->mesh_->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
            continue;
        }
    }
    // When finish fails it has logged the cause and zeroed the count, so testing its result first
    // avoids a second, misleading warning.
    if (m->finish() && m->polygonCount_ == 0)
        log().warn("navigation bake: no walkable ground came out of {} triangles",
                   geometry.triangles.size());
    return m;
}

// The pointer must be to a dtNavMeshParams; the cast cannot check it.
bool NavMesh::init(const void* detourParams) {
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(static_cast<const dtNavMeshParams*>(detourParams)))) {
        log().error("navigation: Detour could not set up the mesh");
        return false;
    }
    return true;
}

bool NavMesh::finish() {
    const dtNavMesh& mesh = *mesh_;
    tileCount_ = polygonCount_ = 0;
    bool first = true;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, not tiles, and the count was rounded up to a power of two, so
        // unused slots without a header are expected.
        if (!tile || !tile->header) continue;
        ++tileCount_;
        polygonCount_ += tile->header->polyCount;
        const Vec3 lo(tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]);
        const Vec3 hi(tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]);
        // The first tile replaces the zero bounds instead of merging with them, which would
        // stretch the box to the world origin.
        boundsMin_ = first ? lo : glm::min(boundsMin_, lo);
        boundsMax_ = first ? hi : glm::max(boundsMax_, hi);
        first = false;
    }
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        log().error("navigation: Detour could not set up its query");
        // Makes empty() true, so searches stop before reaching an unusable query.
        polygonCount_ = 0;
        return false;
    }
    return true;
}

Vec3 NavMesh::searchExtents() const {
    // A radius of 0.3 gives 0.6, raised to 1; a radius of 0.75 gives 1.5.
    const float across = std::max(1.0f, 2.0f * settings_.agentRadius);
    return Vec3(across, settings_.agentHeight, across);
}

// On failure ref is 0 and out is left as it was.
bool NavMesh::findNearest(const Vec3& p, const Vec3& extents, unsigned int& ref, Vec3& out) const {
    ref = 0;
    if (empty() || !query_) return false;
    const float c[3] = {p.x, p.y, p.z};
    const float e[3] = {extents.x, extents.y, extents.z};
    float pt[3] = {p.x, p.y, p.z};
    if (dtStatusFailed(query_->findNearestPoly(c, e, filter_.get(), &ref, pt)) || ref == 0)
        return false;
    // Detour picks among polygons whose bounds touch the box, so the point may lie outside it.
    const Vec3 hit(pt[0], pt[1], pt[2]);
    const Vec3 d = glm::abs(hit - p);
    constexpr float kSlack = 1e-4f;
    // With an extent of 1 across, a hit 1.4 away is refused. The slack keeps rounding from
    // rejecting points right on the edge.
    if (d.x > extents.x + kSlack || d.y > extents.y + kSlack || d.z > extents.z + kSlack) {
        ref = 0;
        return false;
    }
    out = hit;
    return true;
}

std::optional<Vec3> NavMesh::samplePosition(const Vec3& point, float horizontal,
                                            float vertical) const {
    unsigned int ref = 0;
    Vec3 out;
    // Negative distances count as zero.
    const Vec3 ext(std::max(0.0f, horizontal), std::max(0.0f, vertical),
                   std::max(0.0f, horizontal));
    if (!findNearest(point, ext, ref, out)) return std::nullopt;
    return out;
}

// Works in two stages: Detour first finds the chain of polygons from start to end, then
// findStraightPath pulls a line through that chain and returns the points where it bends.
std::vector<Vec3> NavMesh::findPath(const Vec3& from, const Vec3& to) const {
    std::vector<Vec3> corners;
    unsigned int startRef = 0, endRef = 0;
    Vec3 start, end;
    if (!findNearest(from, searchExtents(), startRef, start) ||
        !findNearest(to, searchExtents(), endRef, end))
        return corners;
    std::vector<dtPolyRef> path(kMaxPath);
    int count = 0;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(query_->findPath(startRef, endRef, s, e, filter_.get(), path.data(), &count,
                                        kMaxPath)) ||
        count == 0)
        return corners;
    // Detour also reports success for a partial route, so the last polygon is compared with the
    // goal's. The end point has to move onto that polygon, because the goal lies outside the
    // chain.
    if (path[static_cast<std::size_t>(count - 1)] != endRef) {
        // Out of reach: walk to the point of the last polygon nearest the goal.
        float closest[3];
        if (dtStatusSucceed(query_->closestPointOnPoly(path[static_cast<std::size_t>(count - 1)], e,
                                                       closest, nullptr)))
            std::copy(closest, closest + 3, e);
    }
    // Three floats for each corner.
    std::vector<float> pts(kMaxPath * 3);
    int n = 0;
    if (dtStatusFailed(query_->findStraightPath(s, e, path.data(), count, pts.data(), nullptr,
                                                nullptr, &n, kMaxPath)))
        return corners;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) * 3;
        corners.emplace_back(pts[k], pts[k + 1], pts[k + 2]);
    }
    return corners;
}

float NavMesh::pathLength(const Vec3& from, const Vec3& to) const {
    const std::vector<Vec3> c = findPath(from, to);
    // Negative rather than zero, because a walk with a single corner has length 0. Corners
    // (0,0,0), (3,0,0) and (3,0,4) add up to 7.
    if (c.empty()) return -1.0f;
    float len = 0.0f;
    for (std::size_t i = 1; i < c.size(); ++i) len += glm::distance(c[i - 1], c[i]);
    return len;
}

}  // namespace engine
