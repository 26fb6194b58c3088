#pragma once
// Static triangle meshes: streets, terrain, building shells. A mesh never gives a body mass; on
// an object with a Rigidbody it moves with the body like a kinematic shape.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

namespace detail {
struct MeshTree;
}

// Triangle soup, shared by every collider that uses it; fixed once made.
class TriangleMesh {
  public:
    TriangleMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // Internal: the Bullet tree over the triangles, built on first use.
    detail::MeshTree& tree() const;

  private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    mutable std::unique_ptr<detail::MeshTree> tree_;
};

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh);

    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);

    bool isConcave() const override { return true; }
    const CallTable& callTable() const override;
    detail::BuiltShape buildShape(const Vec3& scale) const override;

  private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
