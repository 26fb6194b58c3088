#pragma once
// A baked navigation mesh: Detour polygons in square tiles, with a query object for the main
// thread. Bake it from a scene's NavMeshSources or build it from hand-made geometry; the
// NavigationService holds the one agents walk on.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/navigation/nav_mesh_geometry.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Scene;

class NavMesh {
  public:
    // Bakes every active NavMeshSource of the scene (objects still being built count too).
    // Never null; empty() when nothing walkable came out, with the reason in the log.
    static std::shared_ptr<NavMesh> bake(const Scene& scene, const NavMeshSettings& settings = {});
    static std::shared_ptr<NavMesh> build(const NavMeshGeometry& geometry,
                                          const NavMeshSettings& settings = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The settings actually used (out-of-range values clamped).
    const NavMeshSettings& settings() const { return settings_; }
    bool empty() const { return polygonCount_ == 0; }
    int tileCount() const { return tileCount_; }
    int polygonCount() const { return polygonCount_; }
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

    // The nearest point on the mesh within `horizontal` metres across and `vertical` metres up
    // or down of `point`; none when no polygon is that close.
    std::optional<Vec3> samplePosition(const Vec3& point, float horizontal, float vertical) const;
    // Corners of the shortest walk from near `from` to near `to` (each snapped within the
    // default search box). Empty when either end is off the mesh; when `to` cannot be
    // reached the walk ends at the nearest reachable point.
    std::vector<Vec3> findPath(const Vec3& from, const Vec3& to) const;
    // Length of such a walk; negative when there is none.
    float pathLength(const Vec3& from, const Vec3& to) const;

    // How far around a point the agents and findPath look for the mesh: twice the agent
    // radius across (at least a metre), the agent height up and down.
    Vec3 searchExtents() const;

    // The polygon nearest `point` within `extents` (half sizes) and the point on it; false when
    // none is that close (Detour may report success with no polygon: the reference tells).
    bool findNearest(const Vec3& point, const Vec3& extents, unsigned int& ref, Vec3& out) const;

    // Detour access for the crowd and for tests. The query is for the main thread only.
    dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const;

    // The mesh as bytes (settings, Detour parameters and tiles), for the bake cache; fromBytes
    // gives it back, or null when the bytes do not hold a mesh.
    std::vector<unsigned char> toBytes() const;
    static std::shared_ptr<NavMesh> fromBytes(const std::vector<unsigned char>& bytes);

  private:
    // Empty, with the filter every query walks by.
    NavMesh();
    // Detour set up for these parameters; false (logged) when it cannot be.
    bool init(const void* detourParams);
    // Bounds and the query, once the tiles are in.
    bool finish();

    NavMeshSettings settings_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    int tileCount_ = 0;
    int polygonCount_ = 0;
    Vec3 boundsMin_{0.0f};
    Vec3 boundsMax_{0.0f};
};

}  // namespace engine
