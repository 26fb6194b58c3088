/*
 * Builds a Bullet capsule along one local axis from a radius and a total height that includes both
 * round ends. The sizes are stored without the object's scale, which buildShape applies, and each
 * setter calls changed so that an enabled collider gets a new shape.
 */
#include "engine/physics/capsule_collider.hpp"

#include <algorithm>
#include <numbers>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction, const Vec3& center)
    : radius_(radius), height_(height), direction_(direction) {
    setCenter(center);
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    changed();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    changed();
}

void CapsuleCollider::setDirection(Axis a) {
    direction_ = a;
    changed();
}

detail::BuiltShape CapsuleCollider::buildShape(const Vec3& scale) const {
    // The axis doubles as an index into scale, so the Axis values must stay 0, 1 and 2 in x, y, z
    // order.
    const int axis = static_cast<int>(direction_);
    // The radius follows the larger of the two cross axes, the length the capsule's own axis.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(std::abs(radius_) * across, 1e-4f);
    // Bullet wants only the straight part between the end centres: radius 0.5 and height 2 leave
    // 1. A height below twice the radius is raised to it, which leaves 0 and makes a sphere.
    const float length = std::max(std::abs(height_) * scale[axis], 2.0f * r);
    const float cylinder = length - 2.0f * r;
    detail::BuiltShape out;
    switch (direction_) {
        case X:
            out.shape.reset(new btCapsuleShapeX(r, cylinder));
            break;
        case Y:
            out.shape.reset(new btCapsuleShape(r, cylinder));
            break;
        case Z:
            out.shape.reset(new btCapsuleShapeZ(r, cylinder));
            break;
    }
    const float pi = std::numbers::pi_v<float>;
    // The two round ends together make one full sphere.
    out.volume = pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
    return out;
}

const EnumNames& enumNames(CapsuleCollider::Axis) {
    static const EnumNames names{
        {"X", CapsuleCollider::X}, {"Y", CapsuleCollider::Y}, {"Z", CapsuleCollider::Z}};
    return names;
}

const CallTable& CapsuleCollider::callTable() const {
    static const CallTable table = CallTable::of<CapsuleCollider>(
        Collider::callTable(), {},
        {{"radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius, {0, 10000}},
         {"height", &CapsuleCollider::height, &CapsuleCollider::setHeight, {0, 10000}},
         {"direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection}});
    return table;
}

}  // namespace engine
