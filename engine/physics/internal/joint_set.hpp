#pragma once
// Internal: the joints of one physics world and the Bullet constraints made for them. Joints
// are queued when they are enabled or changed and joined before a step, once both bodies are
// in Bullet; a body leaving Bullet takes its constraints out first, so none ever points at a
// freed body.
#include <memory>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/core/handle.hpp"
#include "engine/physics/joints.hpp"

class btDiscreteDynamicsWorld;

namespace engine::detail {

struct WorldState;

struct JointSet {
    JointSet() = default;
    ~JointSet();
    JointSet(const JointSet&) = delete;
    JointSet& operator=(const JointSet&) = delete;

    void queue(Joint& joint);
    // Takes the joint out of Bullet (if it was in) and out of the queue.
    void remove(Joint& joint, btDiscreteDynamicsWorld& world);
    // Joins the queued joints whose bodies are simulated; called before each step.
    void flush(WorldState& state);
    // A body is about to be freed: its constraints go, their joints wait to join again.
    void bodyFreed(const btRigidBody& body, btDiscreteDynamicsWorld& world);

    struct Link {
        Joint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        const btRigidBody* a = nullptr;
        const btRigidBody* b = nullptr;
    };
    std::vector<Link> links;
    std::vector<Handle<Joint>> queued;

  private:
    void unlink(std::size_t index, btDiscreteDynamicsWorld& world);
};

}  // namespace engine::detail
