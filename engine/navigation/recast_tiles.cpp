/*
 * Turns triangle geometry into Detour navigation mesh tiles, one for each cell of a regular grid
 * on the x/z plane. Settings should first pass through sanitized, because later divisions rely on
 * its limits; tileGridFor then fixes the grid, and buildTiles sorts the triangles into cells and
 * runs the Recast pipeline for each. Workers share read-only inputs and one atomic counter, and
 * write only to their own tile slots and error lists, so no lock is needed. A tile that is empty
 * or fails is left out of the result and does not stop the others.
 */
#include "engine/navigation/internal/recast_tiles.hpp"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace engine::detail {

namespace {

// Detour's default DT_VERTS_PER_POLYGON is 6 as well, and dtCreateNavMeshData refuses polygons
// with more vertices than that limit.
constexpr int kVertsPerPoly = 6;

// Recast objects come from its own allocator, so each unique_ptr needs the matching rcFree
// function. This is also what releases them on the many early returns in buildOne.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Keeps Recast's error lines; each worker has its own, the caller logs them afterwards.
class ErrorContext : public rcContext {
  public:
    // The base constructor gets true so that logging is on, without which doLog would not be
    // called; it turns timers on too, and nothing here reads those.
    ErrorContext() : rcContext(true) { enableTimer(false); }
    std::vector<std::string> errors;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) errors.emplace_back(msg, static_cast<std::size_t>(len));
    }
};

// Voxel-unit values shared by every tile.
struct Voxels {
    float cs, ch;
    int walkableHeight, walkableClimb, walkableRadius, borderSize, tileSize;
    int minRegionArea, mergeRegionArea, maxEdgeLen;
    float slope;
};

// Converts world units to whole voxels and rounds against the agent: height and radius up, climb
// down. With a cell height of 0.2, a height of 1.9 becomes 10 voxels and a climb of 0.5 becomes 2.
Voxels voxelsFor(const NavMeshSettings& s) {
    Voxels v{};
    v.cs = s.cellSize;
    v.ch = s.cellHeight;
    v.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    v.walkableClimb = std::max(0, static_cast<int>(std::floor(s.maxClimb / s.cellHeight)));
    v.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / s.cellSize)));
    // Erosion eats inward from the edge of the heightfield, so the border has to be wider than the
    // radius for that artificial edge to stay outside the tile. A radius of 0.5 with cells of 0.25
    // is 2 voxels, which makes the border 5.
    v.borderSize = v.walkableRadius + 3;
    v.tileSize = s.tileSize;
    // World area becomes a number of cells: 2.0 with cells of 0.25 is 2.0 / 0.0625 = 32.
    v.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    // Already a number of cells, so the world area it covers changes with cellSize.
    v.mergeRegionArea = 20 * 20;
    v.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    v.slope = s.maxSlope;
    return v;
}

// Inputs that all workers read at the same time. It holds references only, so the locals of
// buildTiles behind them must live until the threads have joined.
struct Shared {
    const NavMeshGeometry& geometry;
    const TileGrid& grid;
    const Voxels& vox;
    const std::vector<float>& verts;
    const std::vector<unsigned char>& areas;  // per triangle, for rasterising
    const std::vector<std::vector<int>>& binned;
};

// Runs the Recast steps for one tile and packs the outcome for Detour. An early return leaves
// out.data as BuiltTile initialises it, and buildTiles keeps only tiles whose data is set.
BuiltTile buildOne(const Shared& sh, int tx, int ty, ErrorContext& ctx) {
    BuiltTile out;
    out.x = tx;
    out.y = ty;
    const std::vector<int>& tris = sh.binned[static_cast<std::size_t>(ty * sh.grid.width + tx)];
    if (tris.empty()) return out;
    const Voxels& v = sh.vox;

    rcConfig cfg{};
    cfg.cs = v.cs;
    cfg.ch = v.ch;
    cfg.tileSize = v.tileSize;
    cfg.borderSize = v.borderSize;
    // The grid covers the tile plus a border on both sides: a tileSize of 64 with a border of 5
    // gives 74 cells. The bounds below grow by the same pad, so the two must change together.
    cfg.width = cfg.height = v.tileSize + 2 * v.borderSize;
    cfg.walkableSlopeAngle = v.slope;
    cfg.walkableHeight = v.walkableHeight;
    cfg.walkableClimb = v.walkableClimb;
    cfg.walkableRadius = v.walkableRadius;
    cfg.maxEdgeLen = v.maxEdgeLen;
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = v.minRegionArea;
    cfg.mergeRegionArea = v.mergeRegionArea;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    // Both detail values are in world units, unlike the voxel counts above.
    cfg.detailSampleDist = v.cs * 6.0f;
    cfg.detailSampleMaxError = v.ch;
    const float pad = static_cast<float>(v.borderSize) * v.cs;
    cfg.bmin[0] = sh.grid.origin.x + static_cast<float>(tx) * sh.grid.tileWorld - pad;
    cfg.bmin[1] = sh.grid.origin.y;
    cfg.bmin[2] = sh.grid.origin.z + static_cast<float>(ty) * sh.grid.tileWorld - pad;
    cfg.bmax[0] = cfg.bmin[0] + sh.grid.tileWorld + 2.0f * pad;
    cfg.bmax[1] = sh.grid.top;
    cfg.bmax[2] = cfg.bmin[2] + sh.grid.tileWorld + 2.0f * pad;

    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return out;
    // Vertices stay in one shared array and the indices are global, so only the triangles are
    // picked per tile. areas must keep the order of idx, one entry for every three indices.
    std::vector<int> idx;
    std::vector<unsigned char> areas;
    idx.reserve(tris.size() * 3);
    areas.reserve(tris.size());
    for (int t : tris) {
        const auto& tri = sh.geometry.triangles[static_cast<std::size_t>(t)];
        idx.insert(idx.end(), {tri.a, tri.b, tri.c});
        areas.push_back(sh.areas[static_cast<std::size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&ctx, sh.verts.data(), static_cast<int>(sh.verts.size() / 3),
                              idx.data(), areas.data(), static_cast<int>(areas.size()), *hf,
                              cfg.walkableClimb))
        return out;
    // The low obstacle filter can make spans walkable again, which would undo the ledge filter, so
    // it has to run first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return out;
    // The later steps read only the compact form, so freeing the spans now lowers the peak memory
    // of each worker.
    hf.reset();

    // Obstacles cut the ground under their whole footprint, before erosion, so agents keep
    // their radius from them like from any wall.
    const float climb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    for (int t : tris) {
        const auto& tri = sh.geometry.triangles[static_cast<std::size_t>(t)];
        if (!tri.obstacle) continue;
        float poly[9];
        int k = 0;
        for (int i : {tri.a, tri.b, tri.c})
            for (int c = 0; c < 3; ++c) poly[k++] = sh.verts[static_cast<std::size_t>(i * 3 + c)];
        // Only x and z of the triangle count as the footprint; the height range comes from the two
        // values after it. Lowering the bottom by one climb also cuts ground that lies slightly
        // beneath the obstacle.
        rcMarkConvexPolyArea(&ctx, poly, 3, tri.obstacleMinY - climb, tri.obstacleMaxY,
                             RC_NULL_AREA, *chf);
    }
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return out;
    // rcBuildRegions needs this distance field, which must be computed after the last change to
    // the walkable areas.
    if (!rcBuildDistanceField(&ctx, *chf)) return out;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return out;

    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return out;
    // No contours is a normal outcome, for example when filtering or erosion removed all the
    // ground, so no error is logged.
    if (cset->nconts == 0) return out;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return out;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return out;
    if (pmesh->npolys == 0) return out;
    // Detour refuses 0xffff vertices or more because its indices have 16 bits; checking here gives
    // a message that says why.
    if (pmesh->nverts >= 0xffff) {
        ctx.log(RC_LOG_ERROR, "tile %d,%d has too many vertices", tx, ty);
        return out;
    }
    // Queries skip polygons without flags, even after reporting success.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_NULL_AREA ? 0 : kWalkFlag;

    // p only borrows the arrays of pmesh and dmesh. dtCreateNavMeshData copies them into one
    // buffer, so both meshes may be freed on return.
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.tileX = tx;
    p.tileY = ty;
    p.tileLayer = 0;
    // rcBuildContours has already taken the border off these bounds, so they describe the tile
    // itself and not the padded cfg box.
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    // Detour wants world units, so the rounded voxel counts are scaled back: 10 voxels of 0.2 give
    // 2.0.
    p.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    p.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
    p.walkableClimb = climb;
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    // On success the buffer comes from dtAlloc and belongs to whoever receives the tile, who must
    // release it with dtFree or pass its ownership to a dtNavMesh.
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) {
        ctx.log(RC_LOG_ERROR, "tile %d,%d: Detour refused the polygon data", tx, ty);
        out.data = nullptr;
        out.size = 0;
    }
    return out;
}

}  // namespace

// Replaces non-finite floats by defaults, then applies limits. cellHeight has to be settled before
// agentHeight, whose minimum is three cells: with a cellHeight of 1, an agentHeight of 2 becomes
// 3.
NavMeshSettings sanitized(const NavMeshSettings& in) {
    NavMeshSettings s = in;
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    s.cellSize = std::max(0.02f, finite(s.cellSize, 0.25f));
    s.cellHeight = std::max(0.02f, finite(s.cellHeight, 0.2f));
    s.agentRadius = std::max(0.0f, finite(s.agentRadius, 0.5f));
    s.agentHeight = std::max(3.0f * s.cellHeight, finite(s.agentHeight, 2.0f));
    s.maxClimb = std::max(0.0f, finite(s.maxClimb, 0.4f));
    // The limit stays below 90 degrees, where the cosine reaches zero and the slope test in
    // buildTiles would accept vertical walls.
    s.maxSlope = std::clamp(finite(s.maxSlope, 45.0f), 0.0f, 89.9f);
    s.minRegionArea = std::max(0.0f, finite(s.minRegionArea, 2.0f));
    s.tileSize = std::clamp(s.tileSize, 16, 1024);
    s.threads = std::max(0, s.threads);
    return s;
}

TileGrid tileGridFor(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    const Vec3 lo = geometry.boundsMin();
    const Vec3 hi = geometry.boundsMax();
    TileGrid g{};
    // The floor sits just under the lowest vertex: Recast rounds span tops up to the next cell,
    // and this puts the lowest ground exactly on a cell boundary instead of a cell above it.
    g.origin = Vec3(lo.x, lo.y - 0.999f * s.cellHeight, lo.z);
    g.top = hi.y + s.cellHeight;
    g.tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    // Rounds up so that a partly filled last tile still exists: an extent of 40 with tiles of 16
    // gives 3. A zero extent still gets one tile.
    g.width = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / g.tileWorld)));
    g.height = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / g.tileWorld)));
    return g;
}

// Tiles come back in grid order whatever the thread timing, since each has its own slot in built.
// Errors are grouped by worker, so their order can differ between runs.
TileBuild buildTiles(const NavMeshGeometry& geometry, const NavMeshSettings& s,
                     const TileGrid& grid) {
    TileBuild result;
    const Voxels vox = voxelsFor(s);

    std::vector<float> verts;
    verts.reserve(geometry.vertices.size() * 3);
    for (const Vec3& p : geometry.vertices) verts.insert(verts.end(), {p.x, p.y, p.z});

    // Two-sided slope test: content triangles come in either winding.
    const float cosSlope = std::cos(glm::radians(vox.slope));
    // Steep, degenerate and obstacle triangles keep RC_NULL_AREA: they are still rasterised as
    // solid, but nobody walks on them.
    std::vector<unsigned char> areas(geometry.triangles.size(), RC_NULL_AREA);
    const std::size_t tileCount = static_cast<std::size_t>(grid.width * grid.height);
    std::vector<std::vector<int>> binned(tileCount);
    const float pad = static_cast<float>(vox.borderSize) * vox.cs;
    for (std::size_t t = 0; t < geometry.triangles.size(); ++t) {
        const auto& tri = geometry.triangles[t];
        const Vec3& a = geometry.vertices[static_cast<std::size_t>(tri.a)];
        const Vec3& b = geometry.vertices[static_cast<std::size_t>(tri.b)];
        const Vec3& c = geometry.vertices[static_cast<std::size_t>(tri.c)];
        const Vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // The length test comes before the division because a triangle without area has no normal.
        // At a limit of 45 degrees the cosine is about 0.707, so a 60 degree slope with 0.5 fails.
        if (!tri.obstacle && len > 0.0f && std::abs(n.y) / len >= cosSlope)
            areas[t] = RC_WALKABLE_AREA;
        const Vec3 lo = glm::min(a, glm::min(b, c));
        const Vec3 hi = glm::max(a, glm::max(b, c));
        // Padding pushes positions past the rim of the grid, and the clamp folds those into the
        // edge tile.
        auto cell = [&](float v, float o, int n) {
            return std::clamp(static_cast<int>(std::floor((v - o) / grid.tileWorld)), 0, n - 1);
        };
        // A triangle goes to each tile whose padded box it may reach, with the same pad as in
        // buildOne. With tiles of 16 and a pad of 1.25, one spanning 14 to 15 from the origin
        // reaches 16.25 and lands in tiles 0 and 1.
        const int x0 = cell(lo.x - pad, grid.origin.x, grid.width);
        const int x1 = cell(hi.x + pad, grid.origin.x, grid.width);
        const int z0 = cell(lo.z - pad, grid.origin.z, grid.height);
        const int z1 = cell(hi.z + pad, grid.origin.z, grid.height);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                binned[static_cast<std::size_t>(z * grid.width + x)].push_back(static_cast<int>(t));
    }

    const Shared shared{geometry, grid, vox, verts, areas, binned};
    // Sized before the threads start, so no element moves while workers write to theirs.
    std::vector<BuiltTile> built(tileCount);
    std::atomic<std::size_t> next{0};
    unsigned threads = s.threads > 0 ? static_cast<unsigned>(s.threads)
                                     : std::max(1u, std::thread::hardware_concurrency());
    // Has to be final before contexts is sized, as each worker indexes it with its own number.
    threads = std::min<unsigned>(threads, static_cast<unsigned>(tileCount));
    std::vector<ErrorContext> contexts(threads);
    auto work = [&](unsigned w) {
        // The atomic increment gives each index to exactly one worker, and a worker stuck on a
        // slow tile does not hold up the rest.
        for (std::size_t i = next++; i < tileCount; i = next++)
            built[i] = buildOne(shared, static_cast<int>(i) % grid.width,
                                static_cast<int>(i) / grid.width, contexts[w]);
    };
    if (threads <= 1) {
        work(0);
    } else {
        std::vector<std::thread> pool;
        for (unsigned w = 0; w < threads; ++w) pool.emplace_back(work, w);
        for (auto& t : pool) t.join();
    }
    for (BuiltTile& t : built)
        if (t.data) result.tiles.push_back(t);
    for (auto& c : contexts)
        for (auto& e : c.errors) result.errors.push_back(std::move(e));
    return result;
}

}  // namespace engine::detail
