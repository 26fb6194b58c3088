#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
  public:
    const CallTable& callTable() const override;
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0.0f));

    // Full edge lengths in the object's own space.
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& s);

    detail::BuiltShape buildShape(const Vec3& scale) const override;

  private:
    Vec3 size_{1.0f};
};

}  // namespace engine
