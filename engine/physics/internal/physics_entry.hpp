#pragma once
// Internal: one Bullet collision object and what it stands for. A trigger, a mesh or a large
// static collider has an entry of its own; the small static solids of one patch of ground share
// a static group (one compound); a Rigidbody's entry holds the solid colliders of its object and
// of the children without a body of their own.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/internal/collision_filter.hpp"

class btRigidBody;

namespace engine {
class Transform;
}

namespace engine::detail {

enum class EntryKind : std::uint8_t {
    Static,    // one collider of the static world
    Attached,  // one trigger or mesh moving with a body, like a kinematic object
    Body,      // a Rigidbody and its solid colliders
};

// Where a collider sorts among contact pairs: its object's creation order, then its own.
using OrderKey = std::pair<unsigned long long, unsigned long long>;
OrderKey orderKey(const Collider& c);

struct PhysicsEntry {
    EntryKind kind = EntryKind::Static;
    // The pose it follows: the collider's object, or the rigid body's object.
    Transform* transform = nullptr;
    // Static and Attached: the collider. Null once it is gone.
    Collider* collider = nullptr;
    // Body: its component; Attached: the body it moves with. Null once it is gone.
    Rigidbody* rigidbody = nullptr;
    // Body: the colliders that make its shape, by creation order.
    std::vector<Collider*> members;
    // Body: shape child index -> collider, as built; null where a collider left since.
    // Static group: child index -> collider, always live (a leaving piece's child goes at once).
    std::vector<Collider*> parts;
    // The sort keys of the collider or of the parts, kept here where contact collection reads.
    OrderKey key;
    std::vector<OrderKey> partKeys;
    // Body: world versions of the parts on other objects, to notice them moving on the body.
    std::vector<std::uint64_t> partVersions;
    // Body: the Attached entries that move with it.
    std::vector<PhysicsEntry*> attached;
    bool compound = false;
    // A static group: pieces come and go, the entry stays (out of Bullet while empty).
    bool merged = false;
    // Some parts sit on child objects, which may move on the body.
    bool remoteParts = false;
    // A static group: the order groups were made in, by which changed groups are visited (an
    // order by address would differ from run to run, and with it Bullet's object order).
    std::size_t groupNumber = 0;

    // `plain` for Static and Attached entries, `rigid` for a Body; `object` is the one in use.
    btCollisionObject* object = nullptr;
    std::unique_ptr<btCollisionObject> plain;
    std::unique_ptr<btRigidBody> rigid;
    // Child shapes first, then the compound holding them, if any. Static group: the child
    // shapes by index, the compound in groupShape.
    std::vector<ShapePtr> shapes;
    ShapePtr groupShape;
    std::vector<std::shared_ptr<const void>> borrowed;

    // From the object's unscaled pose to the collision object's (a body's centre of mass).
    btTransform offset = btTransform::getIdentity();
    Vec3 scale{1.0f};
    Vec3 unitInertia{1.0f};
    Vec3 velocityBeforeStep{0.0f};
    // A step earlier: contacts are found a step after Bullet starts slowing the bodies down.
    Vec3 velocityStepBefore{0.0f};
    Motion motion = Motion::Static;
    bool trigger = false;
    std::size_t slot = 0;
    int group = 0;
    int mask = 0;
    bool inWorld = false;
    bool dead = false;
    bool rebuildQueued = false;
    // Awake after the last step (a body that just fell asleep writes its pose once more).
    bool awake = true;

    btRigidBody* body() const;
    // The collider behind a contact or ray hit on shape child `index`, and its sort key.
    struct Part {
        Collider* collider = nullptr;
        OrderKey key;
    };
    Part partAt(int index) const;
    Collider* colliderAt(int index) const { return partAt(index).collider; }
};

}  // namespace engine::detail
