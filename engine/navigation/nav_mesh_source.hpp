#pragma once
// Marks static geometry for the navigation bake: walkable ground (streets, pavements, squares)
// or an obstacle that cuts the ground away (a building footprint, a fountain). The shape is in
// the object's local space; the bake reads the object's world pose, scale included. Only
// sources on objects active in the hierarchy are baked; changes show after the next bake.
#include "engine/core/component.hpp"
#include "engine/navigation/nav_mesh_shape.hpp"

namespace engine {

class NavMeshSource : public Component {
  public:
    // Without a shape (a scene file gives its vertices and indices).
    NavMeshSource() : NavMeshSource(NavMeshShape::triangles({}, {})) {}
    explicit NavMeshSource(NavMeshShape shape, bool walkable = true)
        : shape_(std::move(shape)), walkable_(walkable) {}

    const NavMeshShape& shape() const { return shape_; }
    void setShape(NavMeshShape shape) { shape_ = std::move(shape); }
    // False: an obstacle. Its footprint (over its whole height) is not walkable and agents keep
    // their radius from it.
    bool walkable() const { return walkable_; }
    void setWalkable(bool walkable) { walkable_ = walkable; }

    const CallTable& callTable() const override;

  private:
    NavMeshShape shape_;
    bool walkable_;
};

}  // namespace engine
