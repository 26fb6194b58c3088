/*
 * Describes a sphere by radius and center, and builds the Bullet shape and its volume on request.
 */
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <numbers>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

SphereCollider::SphereCollider(float radius, const Vec3& center) : radius_(radius) {
    setCenter(center);
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    changed();
}

detail::BuiltShape SphereCollider::buildShape(const Vec3& scale) const {
    // The largest axis counts because a Bullet sphere cannot be stretched: radius 0.5 at scale (1,
    // 3, 2) gives 1.5. The lower bound keeps a zero radius from giving an empty shape.
    const float r = std::max(std::abs(radius_) * std::max({scale.x, scale.y, scale.z}), 1e-4f);
    detail::BuiltShape out;
    out.shape.reset(new btSphereShape(r));
    out.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
    return out;
}

const CallTable& SphereCollider::callTable() const {
    static const CallTable table = CallTable::of<SphereCollider>(
        Collider::callTable(), {},
        {{"radius", &SphereCollider::radius, &SphereCollider::setRadius, {0, 10000}}});
    return table;
}

}  // namespace engine
