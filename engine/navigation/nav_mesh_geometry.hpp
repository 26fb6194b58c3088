#pragma once
// The world-space triangle soup a bake works from: walkable surfaces and obstacles, gathered
// from a scene's NavMeshSources or put together by hand (tools, benchmarks).
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Scene;

struct NavMeshGeometry {
    struct Triangle {
        int a, b, c;
        // Obstacles carry the height range of their whole source, so a roof triangle still
        // clears the ground below it.
        bool obstacle;
        float obstacleMinY, obstacleMaxY;
    };

    std::vector<Vec3> vertices;
    std::vector<Triangle> triangles;

    // Appends triangles (three indices each, into `verts`) given in the space `toWorld` maps
    // from.
    void addSurface(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                    const Mat4& toWorld = Mat4(1.0f));
    void addObstacle(const std::vector<Vec3>& verts, const std::vector<int>& indices,
                     const Mat4& toWorld = Mat4(1.0f));

    bool empty() const { return triangles.empty(); }
    // Bounds of every vertex in use; both zero when empty.
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // Every NavMeshSource on an object active in the hierarchy, including objects of a scene
    // that is still being built.
    static NavMeshGeometry collect(const Scene& scene);

  private:
    void add(const std::vector<Vec3>& verts, const std::vector<int>& indices, const Mat4& toWorld,
             bool obstacle);
};

}  // namespace engine
