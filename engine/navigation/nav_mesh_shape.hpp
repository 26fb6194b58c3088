#pragma once
// The geometry a NavMeshSource stands for, in its object's local space: a box, a flat quad or
// a triangle list.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class NavMeshShape {
  public:
    enum class Kind { Box, Quad, Triangles };

    // A box of full `size` around `center`.
    static NavMeshShape box(const Vec3& size, const Vec3& center = Vec3(0.0f));
    // A flat quad in the local XZ plane (size.x along X, size.y along Z), facing up.
    static NavMeshShape quad(const Vec2& size, const Vec3& center = Vec3(0.0f));
    // Any triangles: three indices each. Either winding works; faces are taken as two-sided.
    static NavMeshShape triangles(std::vector<Vec3> vertices, std::vector<int> indices);

    Kind kind() const { return kind_; }
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    NavMeshShape(Kind kind, std::vector<Vec3> vertices, std::vector<int> indices)
        : kind_(kind), vertices_(std::move(vertices)), indices_(std::move(indices)) {}

    Kind kind_;
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
