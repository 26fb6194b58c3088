#pragma once
// Joints hold two bodies together at an anchor: a hinge turns about one axis, a cone-twist
// swings inside a cone and twists about its axis (shoulders, hips, necks of a ragdoll). A joint
// sits on an object with a Rigidbody and hangs it on `connectedBody`, or on the world where
// none is given.
//
// The anchor and axis are in the joint object's own space. The joint is made from the pose
// both bodies have when it joins the world: that pose is its rest pose, and the limits count
// from it. Like bodies, joints join and leave only between steps: one added (or enabled) at
// run time holds from the first step at which both of its bodies are simulated; one disabled
// or destroyed lets go at once. A joint whose body leaves the world (disabled, deactivated,
// destroyed) lets go with it and joins again when the body comes back.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
struct JointSet;
}

class Joint : public Behaviour {
  public:
    ~Joint() override;

    // Empty: the joint holds its body to the world at the anchor.
    const Handle<Rigidbody>& connectedBody() const { return connectedBody_; }
    void setConnectedBody(Rigidbody* body);
    const Vec3& anchor() const { return anchor_; }
    void setAnchor(const Vec3& local);
    const Vec3& axis() const { return axis_; }
    // A zero axis counts as the object's x axis.
    void setAxis(const Vec3& local);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    // True while the joint holds in the physics world.
    bool isJoined() const { return constraint_ != nullptr; }

    const CallTable& callTable() const override;

    void onEnable() final;
    void onDisable() final;

  protected:
    Joint() = default;
    // Settings changed: a joined joint is made again before the next step.
    void changed();
    btTypedConstraint* constraint() const { return constraint_; }

  private:
    friend struct detail::JointSet;

    // The Bullet constraint for the two bodies, each frame given in its body's centre-of-mass
    // space with the joint axis along the frame's x.
    virtual btTypedConstraint* build(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                     const btTransform& frameB) const = 0;

    Handle<Rigidbody> connectedBody_;
    // Set once a body was given: a joint whose connected body is gone waits, it does not
    // fall back to the world.
    bool hasConnectedBody_ = false;
    Vec3 anchor_{0.0f};
    Vec3 axis_{1.0f, 0.0f, 0.0f};
    bool enableCollision_ = false;

    PhysicsWorld* world_ = nullptr;
    // Owned by the joint set while joined.
    btTypedConstraint* constraint_ = nullptr;
};

// Turns about the axis; with limits, only between lower and upper (degrees from the rest pose,
// turning right-handed about the axis).
class HingeJoint : public Joint {
  public:
    HingeJoint() = default;
    bool useLimits() const { return useLimits_; }
    float lowerLimit() const { return lower_; }
    float upperLimit() const { return upper_; }
    // Lower above upper swaps them.
    void setLimits(float lowerDegrees, float upperDegrees);
    void clearLimits();
    const CallTable& callTable() const override;

    // The angle about the axis from the rest pose, in degrees (0 while not joined).
    float angle() const;

  private:
    btTypedConstraint* build(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                             const btTransform& frameB) const override;

    bool useLimits_ = false;
    float lower_ = 0.0f;
    float upper_ = 0.0f;
};

// Swings the axis inside a cone (half angles about the two other axes) and twists about it.
class ConeTwistJoint : public Joint {
  public:
    ConeTwistJoint() = default;
    float swingSpan1() const { return swing1_; }
    float swingSpan2() const { return swing2_; }
    float twistSpan() const { return twist_; }
    // Half angles in degrees, each clamped to 0..180.
    void setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);
    const CallTable& callTable() const override;

  private:
    btTypedConstraint* build(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                             const btTransform& frameB) const override;

    float swing1_ = 45.0f;
    float swing2_ = 45.0f;
    float twist_ = 45.0f;
};

}  // namespace engine
