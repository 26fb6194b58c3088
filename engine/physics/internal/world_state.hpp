#pragma once
// Internal: the Bullet world behind PhysicsWorld, the entries that tie colliders and bodies to
// it, and the phases of one step. Game code uses PhysicsWorld, Collider and Rigidbody instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/internal/collision_filter.hpp"
#include "engine/physics/internal/contact_tracker.hpp"
#include "engine/physics/internal/joint_set.hpp"
#include "engine/physics/internal/physics_entry.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::detail {

// A manifold point further apart than this does not count as touching.
inline constexpr float kTouchDistance = 0.01f;

struct WorldState {
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // Reports from the components (world_state.cpp).
    void colliderEnabled(Collider& c);
    void colliderChanged(Collider& c);
    void colliderDisabled(Collider& c);
    void colliderDestroyed(Collider& c);
    // A collider freed while still linked (its world outlived the usual order).
    void colliderGone(Collider& c);
    void rigidbodyEnabled(Rigidbody& rb);
    void rigidbodyChanged(Rigidbody& rb, bool typeChanged);
    void rigidbodyDisabled(Rigidbody& rb);
    void rigidbodyForced(Rigidbody& rb);

    // One fixed step, in this order. simulate is skipped when the world is at rest.
    void prepare(float dt);
    bool atRest() const;
    void simulate(float dt);
    void writeBack();
    void collectAndDispatch();

    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      LayerMask mask, QueryTriggers triggers) const;

    // The body a collider moves with, as simulated (or as it will be, once queued).
    Rigidbody* bodyOf(const Collider& c) const;
    // The Bullet body of a Rigidbody while it is in the world, else null (joint_set.cpp).
    btRigidBody* simulatedBody(const Rigidbody& rb) const;
    void setGravity(const Vec3& g);

    // Structure (world_state.cpp).
    void flushStructure();
    void resolve(Collider& c);
    PhysicsEntry& newEntry(EntryKind kind);
    void markDead(PhysicsEntry& e);
    void sweepDead();
    void queue(Collider& c);
    void queue(Rigidbody& rb);
    void queueRebuild(PhysicsEntry& e);
    void queueSubtree(GameObject& root);
    void joinBody(PhysicsEntry& body, Collider& c);
    void leaveBody(Collider& c);

    // Static groups (static_groups.cpp). joinGroup is false for a collider that must stand
    // alone (a trigger, a mesh, a large one, one that moved).
    bool joinGroup(Collider& c);
    void leaveGroup(Collider& c);
    PhysicsEntry& groupAt(const Vec3& point);
    // Contacts Bullet keeps for a group whose child `removed` left and child `last` took its
    // index: those of the piece end, those of the moved one follow it.
    void remapGroupContacts(const PhysicsEntry& group, int removed, int last);
    // Bounds and Bullet membership of the groups that changed.
    void refreshGroups();
    // Pieces whose transform changed since the last step leave their group.
    void releaseMovedPieces();
    PhysicsEntry& bodyEntry(Rigidbody& rb);

    // Building Bullet objects (entry_build.cpp).
    void buildStandalone(PhysicsEntry& e);
    void rebuildBody(PhysicsEntry& e);
    void applyMotion(PhysicsEntry& e);
    void refreshParts(PhysicsEntry& e);
    void ignoreBody(PhysicsEntry& attached, bool on);
    void addToBullet(PhysicsEntry& e);
    void removeFromBullet(PhysicsEntry& e);
    // Out of Bullet, its collision object freed (the shapes go with the entry).
    void freeEntry(PhysicsEntry& e);

    // Poses (pose_sync.cpp).
    void syncPoses();
    void pushPose(PhysicsEntry& e);
    // The entry's pose matches its transform as it is now.
    void synced(const PhysicsEntry& e);
    void applyVelocities(float stepDt);

    // Contacts (contact_dispatch.cpp).
    void dispatch(const std::vector<PairEvent>& events);
    ContactTracker::Velocities velocityOf(const PhysicsEntry& e) const;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    // After the world: it is torn down first, once the bodies have let go of their joints.
    JointSet joints;

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // The step length the drag rates were last converted for.
    float dt = 0.02f;

    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    // What each entry follows and the world version it was last in step with, by slot: the
    // per-step check runs over this dense list, not over the entries.
    struct Watch {
        const Transform* transform = nullptr;
        std::uint64_t version = 0;
        // Bodies with parts on child objects look at them every step.
        bool always = false;
    };
    std::vector<Watch> watches;
    // Dynamic bodies in write-back order: parents before children.
    std::vector<PhysicsEntry*> dynamics;
    bool dynamicsUnsorted = false;
    std::vector<Handle<Collider>> queuedColliders;
    std::vector<Handle<Rigidbody>> queuedBodies;
    std::vector<Handle<Rigidbody>> forcedBodies;
    std::vector<PhysicsEntry*> rebuilds;
    std::size_t deadCount = 0;

    // Static groups, by cell of the ground plane; outside `entries` so the per-step passes do
    // not visit them.
    std::vector<std::unique_ptr<PhysicsEntry>> groups;
    std::unordered_map<std::uint64_t, PhysicsEntry*> groupByCell;
    std::vector<PhysicsEntry*> dirtyGroups;
    // The transforms of grouped pieces report here when they move.
    TransformChangeList pieceMoves;
    // Off: every static collider stands alone (benchmarks compare both).
    bool groupStatics = true;
    // Kinematic bodies and shapes moving with a body in Bullet: they keep the world awake.
    int movers = 0;
    // Something in Bullet changed during this step's preparation.
    bool touched = false;

    ContactTracker contacts;
    std::uint64_t events = 0;
};

// Per-step damping for a drag rate: Bullet scales velocity by (1 - d)^dt, we want 1/(1 + k dt).
float dampingFor(float drag, float dt);

}  // namespace engine::detail
