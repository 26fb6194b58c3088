#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider : public Collider {
  public:
    const CallTable& callTable() const override;
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3(0.0f));

    // Scaled by the largest axis of the object's scale.
    float radius() const { return radius_; }
    void setRadius(float r);

    detail::BuiltShape buildShape(const Vec3& scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
