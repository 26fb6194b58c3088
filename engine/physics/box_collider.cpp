/*
 * Builds a Bullet box from a size stored without the object's scale, and offers that size to the
 * call table. A new size goes through changed, so an enabled collider gets its shape rebuilt.
 */
#include "engine/physics/box_collider.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/internal/bullet_math.hpp"

namespace engine {

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : size_(size) {
    setCenter(center);
}

void BoxCollider::setSize(const Vec3& s) {
    size_ = s;
    changed();
}

detail::BuiltShape BoxCollider::buildShape(const Vec3& scale) const {
    // Bullet keeps its collision margin inside a box, so the outside is exactly this size.
    const Vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, Vec3(1e-4f));
    detail::BuiltShape out;
    out.shape.reset(new btBoxShape(detail::toBt(half)));
    out.volume = 8.0f * half.x * half.y * half.z;
    return out;
}

const CallTable& BoxCollider::callTable() const {
    static const CallTable table = CallTable::of<BoxCollider>(
        Collider::callTable(), {},
        {{"size", &BoxCollider::size, &BoxCollider::setSize, {0, 10000}}});
    return table;
}

}  // namespace engine
