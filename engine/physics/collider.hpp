#pragma once
// Colliders give an object a shape in the physics world. Without a Rigidbody on the object or
// above it they are static world; otherwise they are part of that body. Triggers report
// overlaps and push nothing. The shape follows the object's scale.
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/listener_cache.hpp"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
class ContactTracker;
struct PhysicsEntry;
struct WorldState;

struct ShapeDeleter {
    void operator()(btCollisionShape* shape) const;
};
using ShapePtr = std::unique_ptr<btCollisionShape, ShapeDeleter>;

// A Bullet shape for a collider, plus whatever the shape borrows (a shared triangle mesh).
struct BuiltShape {
    ShapePtr shape;
    std::shared_ptr<const void> borrowed;
    // Volume at this scale, for the centre of mass of a body made of several colliders.
    float volume = 0.0f;
};
}  // namespace detail

class Collider : public Behaviour {
  public:
    const CallTable& callTable() const override;
    ~Collider() override;

    // In the object's own space, before its scale.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);

    // The body this collider moves with: the nearest live Rigidbody on its object or above.
    Rigidbody* attachedRigidbody() const;

    // Triangle meshes cannot be part of a moving body's mass; they stand alone.
    virtual bool isConcave() const { return false; }
    // A Bullet shape for the given (lossy) scale of the object.
    virtual detail::BuiltShape buildShape(const Vec3& scale) const = 0;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

  protected:
    Collider() = default;
    // Geometry changed: the physics world rebuilds the shape before the next step.
    void changed();

  private:
    friend struct detail::WorldState;
    friend class detail::ContactTracker;
    friend class PhysicsWorld;

    Vec3 center_{0.0f};
    bool isTrigger_ = false;

    PhysicsWorld* world_ = nullptr;
    // A collision object of its own (static world, triggers, meshes) ...
    detail::PhysicsEntry* entry_ = nullptr;
    // ... or one part of a rigid body's shape ...
    detail::PhysicsEntry* body_ = nullptr;
    // ... or one piece of a static group, at this child index.
    detail::PhysicsEntry* group_ = nullptr;
    int groupIndex_ = -1;
    // Moved since it first stood: it keeps an object of its own from then on.
    bool standsAlone_ = false;
    bool queued_ = false;
    // Pairs it is in, as of the last step; a collider in none skips the clean-up of pairs.
    int pairs_ = 0;
    detail::ListenerCache listeners_;
};

}  // namespace engine
