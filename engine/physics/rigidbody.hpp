#pragma once
// A Rigidbody makes the colliders of its object, and of the children without a body of their
// own, one moving body. Added at run time it takes over from the next physics step; destroyed,
// it leaves the object static where it lies.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/listener_cache.hpp"

namespace engine {

class PhysicsWorld;

namespace detail {
struct PhysicsEntry;
struct WorldState;
}  // namespace detail

// How addForce turns its vector into a change of velocity over one step of dt seconds.
enum class ForceMode {
    Force,           // v * dt / mass
    Acceleration,    // v * dt
    Impulse,         // v / mass
    VelocityChange,  // v
};

// Bits of Rigidbody::constraints(), along the world axes.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezePosition = 14;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezeRotation = 112;
inline constexpr int FreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
  public:
    const CallTable& callTable() const override;
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Clamped to a small positive value.
    void setMass(float mass);
    // Kinematic bodies follow their transform and push dynamic ones; forces do not move them.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);

    // World space, units per second; frozen axes read and write as 0.
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    // World space, radians per second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);

    // Slow-down per second, as a rate (0 none); applied as v /= 1 + drag * dt each step.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    // RigidbodyConstraints bits; 116 freezes rotation and height.
    int constraints() const { return constraints_; }
    void setConstraints(int mask);

    // Takes effect in the next physics step (this one when called from fixedUpdate).
    void addForce(const Vec3& v, ForceMode mode = ForceMode::Force);

    // The object's pose; setting it moves the body there before the next step.
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);

    // A still body sleeps until something touches it, a force or a velocity wakes it.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // True once the body is in the physics world (from the first step after it was added).
    bool isSimulated() const { return entry_ != nullptr; }

    void onEnable() final;
    void onDisable() final;

  private:
    friend struct detail::WorldState;
    friend class PhysicsWorld;

    // Queues a change the world applies before the next step.
    void changed(bool typeChanged);
    Vec3 frozenMask() const;

    // The last two step poses, for drawing between them.
    StepPose stepPose_;
    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints::None;
    // Velocities while the body is not in the world yet.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    // From addForce, applied at the start of the next step: velocity changes (impulses) and
    // accelerations (forces), the latter times that step's length.
    Vec3 pendingVelocity_{0.0f};
    Vec3 pendingAcceleration_{0.0f};
    bool forceQueued_ = false;

    PhysicsWorld* world_ = nullptr;
    detail::PhysicsEntry* entry_ = nullptr;
    bool queued_ = false;
    bool typeChanged_ = false;
    detail::ListenerCache listeners_;
};

}  // namespace engine
