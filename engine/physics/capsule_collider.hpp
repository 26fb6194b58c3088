/*
 * Declares a capsule shape given by radius, full length and axis, all before the object's scale.
 * Each setter goes through changed() so that a live shape is rebuilt.
 */
#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    const CallTable& callTable() const override;
    // The numbers matter: buildShape() uses them to index the scale vector.
    enum Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Y,
                    const Vec3& center = Vec3(0.0f));

    float radius() const { return radius_; }
    void setRadius(float r);
    // End to end, caps included; never less than twice the radius.
    float height() const { return height_; }
    void setHeight(float h);
    Axis direction() const { return direction_; }
    void setDirection(Axis a);

    detail::BuiltShape buildShape(const Vec3& scale) const override;

  private:
    // The defaults make a capsule two units tall, with a straight part of length 1.
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Y;
};

const EnumNames& enumNames(CapsuleCollider::Axis);

}  // namespace engine
