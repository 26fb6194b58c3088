/*
 * Turns triangle meshes into Bullet collision shapes. A TriangleMesh trims its indices once at
 * construction and builds its Bullet tree when a collider first asks for it. Colliders sharing the
 * mesh share that tree, and buildShape() adds only a thin wrapper with the collider's scale.
 */
#include "engine/physics/mesh_collider.hpp"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/internal/bullet_math.hpp"

namespace engine {

namespace detail {

// The triangle tree is built once per mesh; each collider wraps it with its own scale.
struct MeshTree {
    // Bullet reads the mesh's vectors in place, with 12 bytes of indices per triangle, so they
    // must outlive the tree. front() needs a vertex, which any mesh with a triangle has.
    explicit MeshTree(const TriangleMesh& mesh)
        : array(static_cast<int>(mesh.triangleCount()),
                reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh.indices().data())),
                3 * static_cast<int>(sizeof(std::uint32_t)),
                static_cast<int>(mesh.vertices().size()),
                const_cast<btScalar*>(&mesh.vertices().front().x), static_cast<int>(sizeof(Vec3))),
          shape(&array, true) {}

    // Declared before `shape`, which is constructed from its address.
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape shape;
};

}  // namespace detail

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Whole triangles over existing vertices only.
    indices_.resize(indices_.size() / 3 * 3);
    for (std::size_t i = 0; i < indices_.size(); i += 3)
        if (indices_[i] >= vertices_.size() || indices_[i + 1] >= vertices_.size() ||
            indices_[i + 2] >= vertices_.size()) {
            // Cuts here, dropping later triangles too: with 3 vertices, {0,1,2, 0,1,3, 0,2,1}
            // keeps only the first.
            indices_.resize(i);
            break;
        }
}

// Defined here because the unique_ptr needs the complete MeshTree.
TriangleMesh::~TriangleMesh() = default;

detail::MeshTree& TriangleMesh::tree() const {
    if (!tree_) tree_ = std::make_unique<detail::MeshTree>(*this);
    return *tree_;
}

MeshCollider::MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {}

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    changed();
}

detail::BuiltShape MeshCollider::buildShape(const Vec3& scale) const {
    detail::BuiltShape out;
    // An empty shape stands in, and tree() is not called without triangles.
    if (!mesh_ || mesh_->triangleCount() == 0) {
        out.shape.reset(new btEmptyShape());
        return out;
    }
    out.shape.reset(new btScaledBvhTriangleMeshShape(&mesh_->tree().shape, detail::toBt(scale)));
    // The scaled shape only points into the mesh's tree, so the mesh travels with the result.
    out.borrowed = mesh_;
    return out;
}

const CallTable& MeshCollider::callTable() const {
    static const CallTable table =
        CallTable::of<MeshCollider>(Collider::callTable(), {},
                                    {{"mesh", [](const MeshCollider& c) { return c.mesh(); },
                                      [](MeshCollider& c, std::shared_ptr<const TriangleMesh> m) {
                                          c.setMesh(std::move(m));
                                      }}});
    return table;
}

}  // namespace engine
