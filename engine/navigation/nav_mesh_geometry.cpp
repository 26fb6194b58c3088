/*
 * Gathers triangles from many shapes into one world-space list, each marked as surface or
 * obstacle. collect walks a scene's active objects and passes the shape of each NavMeshSource to
 * add, which addSurface and addObstacle also use for hand-made geometry. The bounds are worked out
 * from the triangles on each call, not stored.
 */
#include "engine/navigation/nav_mesh_geometry.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_source.hpp"

namespace engine {

void NavMeshGeometry::addSurface(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                                 const Mat4& toWorld) {
    add(verts, indices, toWorld, false);
}

void NavMeshGeometry::addObstacle(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                                  const Mat4& toWorld) {
    add(verts, indices, toWorld, true);
}

void NavMeshGeometry::add(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                          const Mat4& toWorld, bool obstacle) {
    // Indices count from 0 within each shape, so they are shifted by the vertices already held:
    // with 8 stored, index 2 becomes 10.
    const int base = static_cast<int>(vertices.size());
    const int count = static_cast<int>(verts.size());
    // The height range covers the whole shape, not one triangle: for a box from y 0 to 3, even the
    // flat top's triangles carry 0 and 3.
    float minY = std::numeric_limits<float>::max();
    float maxY = std::numeric_limits<float>::lowest();
    for (const Vec3& v : verts) {
        const Vec3 w = Vec3(toWorld * Vec4(v, 1.0f));
        vertices.push_back(w);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    // One or two indices left at the end make no triangle: 7 indices give two.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A bad index would read past the vertices inside Recast; drop the triangle instead.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles.push_back({base + a, base + b, base + c, obstacle, minY, maxY});
    }
}

Vec3 NavMeshGeometry::boundsMin() const {
    if (triangles.empty()) return Vec3(0.0f);
    Vec3 m(std::numeric_limits<float>::max());
    // Going through triangles instead of vertices leaves out points that no kept triangle uses.
    for (const Triangle& t : triangles)
        for (int i : {t.a, t.b, t.c}) m = glm::min(m, vertices[static_cast<std::size_t>(i)]);
    return m;
}

Vec3 NavMeshGeometry::boundsMax() const {
    if (triangles.empty()) return Vec3(0.0f);
    Vec3 m(std::numeric_limits<float>::lowest());
    for (const Triangle& t : triangles)
        for (int i : {t.a, t.b, t.c}) m = glm::max(m, vertices[static_cast<std::size_t>(i)]);
    return m;
}

NavMeshGeometry NavMeshGeometry::collect(const Scene& scene) {
    NavMeshGeometry g;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isMarkedForDestroy()) continue;
        for (const NavMeshSource* s : object->getComponents<NavMeshSource>()) {
            const Mat4 toWorld = object->transform().localToWorldMatrix();
            // Negated because add takes an obstacle flag.
            g.add(s->shape().vertices(), s->shape().indices(), toWorld, !s->walkable());
        }
    }
    return g;
}

}  // namespace engine
