/*
 * Keeps joints in two lists: `queued` for those waiting to be made and `links` for those that own
 * a live Bullet constraint. queue() only records a joint; flush() later makes the constraint if
 * the bodies are simulated and otherwise leaves the joint waiting. remove() and bodyFreed() take a
 * constraint out of the world at once, and bodyFreed() queues the joint again.
 */
#include "engine/physics/internal/joint_set.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine::detail {

btRigidBody* WorldState::simulatedBody(const Rigidbody& rb) const {
    const PhysicsEntry* e = rb.entry_;
    return e && e->inWorld && !e->dead ? e->body() : nullptr;
}

JointSet::~JointSet() {
    // The bodies are gone by now, and with them every constraint; the joints just forget us.
    for (Link& l : links) {
        l.joint->constraint_ = nullptr;
        l.joint->world_ = nullptr;
    }
    for (auto& h : queued)
        if (Joint* j = h.get()) j->world_ = nullptr;
}

void JointSet::queue(Joint& joint) {
    // A joined joint is left alone, so a change of settings has to call remove() first.
    if (joint.constraint_) return;
    for (const auto& h : queued)
        if (h.get() == &joint) return;
    queued.emplace_back(joint);
}

void JointSet::remove(Joint& joint, btDiscreteDynamicsWorld& world) {
    // The sweep also drops handles whose joint is gone.
    std::erase_if(queued, [&](const Handle<Joint>& h) { return h.get() == &joint || !h; });
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].joint == &joint) {
            unlink(i, world);
            return;
        }
}

void JointSet::unlink(std::size_t index, btDiscreteDynamicsWorld& world) {
    Link& l = links[index];
    // Bullet keeps only a raw pointer, so the constraint leaves the world before the erase below
    // destroys it.
    world.removeConstraint(l.constraint.get());
    l.joint->constraint_ = nullptr;
    links.erase(links.begin() + static_cast<std::ptrdiff_t>(index));
}

void JointSet::bodyFreed(const btRigidBody& body, btDiscreteDynamicsWorld& world) {
    // Runs backwards because unlink() shifts later links down: after erasing 2 of 0..3, the old 3
    // sits at 2 and was already checked.
    for (std::size_t i = links.size(); i-- > 0;) {
        if (links[i].a != &body && links[i].b != &body) continue;
        Joint* joint = links[i].joint;
        unlink(i, world);
        // Still enabled: it joins again once both bodies are back.
        if (joint->world_) queued.emplace_back(*joint);
    }
}

namespace {

// The joint's frame in the world: origin at the anchor, x along the axis.
btTransform worldFrame(const Joint& j) {
    const Transform& t = j.transform();
    // For an axis of (0, 1, 0) this is a quarter turn about z.
    const btQuaternion local = shortestArcQuat(btVector3(1, 0, 0), toBt(j.axis()));
    return btTransform(toBt(t.rotation()) * local, toBt(t.transformPoint(j.anchor())));
}

}  // namespace

void JointSet::flush(WorldState& state) {
    if (queued.empty()) return;
    std::vector<Handle<Joint>> waiting;
    for (const auto& h : queued) {
        Joint* j = h.get();
        if (!j || !j->world_ || j->constraint_) continue;
        const Rigidbody* own = j->getComponent<Rigidbody>();
        btRigidBody* a = own && own->isActiveAndEnabled() ? state.simulatedBody(*own) : nullptr;
        btRigidBody* b = nullptr;
        if (j->hasConnectedBody_) {
            const Rigidbody* other = j->connectedBody_.get();
            b = other && other->isActiveAndEnabled() ? state.simulatedBody(*other) : nullptr;
            // Clearing `a` sends the joint to the waiting list below.
            if (!b) a = nullptr;
        }
        if (!a || a == b) {
            waiting.push_back(h);
            continue;
        }
        const btTransform frame = worldFrame(*j);
        const btTransform frameA = a->getCenterOfMassTransform().inverse() * frame;
        // Without a second body the frame stays in world space.
        const btTransform frameB = b ? b->getCenterOfMassTransform().inverse() * frame : frame;
        Link l;
        l.joint = j;
        l.constraint.reset(j->build(*a, b, frameA, frameB));
        l.a = a;
        l.b = b;
        // Bullet's flag means "disable collisions", hence the negation.
        state.world.addConstraint(l.constraint.get(), !j->enableCollision());
        // Joined bodies wake together, or a sleeping one would hold the other in the air.
        a->activate(true);
        if (b) b->activate(true);
        j->constraint_ = l.constraint.get();
        links.push_back(std::move(l));
    }
    queued = std::move(waiting);
}

}  // namespace engine::detail
