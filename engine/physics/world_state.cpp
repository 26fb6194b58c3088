/*
 * Keeps the link between the game's colliders and bodies and the Bullet objects that stand for
 * them. Components report changes, which mostly just queue work; flushStructure then does that
 * work in one go: bodies first, then colliders, then compound rebuilds, then static groups. A
 * resolved collider is a member of a body, a piece of a static group, or the owner of its own
 * entry. Removal has two stages: markDead cuts the links to components at once, and sweepDead
 * frees the entry later, so pointers held in the internal lists stay valid in between.
 */
#include "engine/physics/internal/world_state.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/bullet_math.hpp"

namespace engine::detail {

namespace {

// The targets still alive, in creation order (object first, then component), each once.
template <class T>
std::vector<T*> takeQueued(std::vector<Handle<T>>& queued) {
    std::vector<T*> out;
    out.reserve(queued.size());
    for (const auto& h : queued)
        if (T* t = h.get()) out.push_back(t);
    queued.clear();
    // Sorting makes the result independent of the order in which the reports came in.
    std::sort(out.begin(), out.end(), [](const T* a, const T* b) {
        return std::pair(a->gameObject().creationOrder(), a->creationOrder()) <
               std::pair(b->gameObject().creationOrder(), b->creationOrder());
    });
    return out;
}

}  // namespace

// Turns a drag rate into Bullet's damping. Bullet multiplies velocity by (1 - damping)^dt each
// step, and this solves for the damping that makes that factor 1 / (1 + drag * dt). With drag 1
// and dt 0.02 the factor is 1 / 1.02, so damping is 1 - 1.02^-50, about 0.63. The upper clamp
// keeps it below 1, where a body would stop dead.
float dampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 0.9999f);
}

WorldState::WorldState() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.setGravity(toBt(gravity));
    // Static entries sleep and are re-boxed only when they move; Bullet would re-box all of
    // them every step otherwise.
    world.setForceUpdateAllAabbs(false);
    // A moving object's box reaches its own half size ahead along the motion: a walker then
    // leaves it (and is looked up against the trees again) every few steps, not every step.
    broadphase.setVelocityPrediction(1.0f);
}

// Components can outlive the world, so each pointer back to it or to an entry is cleared before
// the entries go. A Rigidbody destroyed later then finds world_ null and makes no call.
WorldState::~WorldState() {
    contacts.clear();
    for (auto& e : entries) {
        if (e->collider) {
            e->collider->entry_ = nullptr;
            e->collider->world_ = nullptr;
        }
        for (Collider* c : e->members) {
            c->body_ = nullptr;
            c->world_ = nullptr;
        }
        // Attached entries name a rigidbody too, but only the Body entry is the one its entry_
        // points to.
        if (e->kind == EntryKind::Body && e->rigidbody) {
            e->rigidbody->entry_ = nullptr;
            e->rigidbody->world_ = nullptr;
        }
        freeEntry(*e);
    }
    for (auto& g : groups) {
        for (Collider* c : g->parts) {
            c->group_ = nullptr;
            c->world_ = nullptr;
            c->transform().unwatchChanges();
        }
        g->parts.clear();
        freeEntry(*g);
    }
    // Queued components may have no entry yet, so the loops above can miss them.
    for (auto& h : queuedColliders)
        if (Collider* c = h.get()) c->world_ = nullptr;
    for (auto& h : queuedBodies)
        if (Rigidbody* rb = h.get()) rb->world_ = nullptr;
    entries.clear();
}

// ---------------------------------------------------------------- reports

void WorldState::colliderEnabled(Collider& c) {
    queue(c);
}

void WorldState::colliderChanged(Collider& c) {
    queue(c);
}

void WorldState::colliderDisabled(Collider& c) {
    // Unlinked at once, so nothing keeps pointing at it; Bullet lets go at the next step.
    if (c.entry_) {
        markDead(*c.entry_);
        c.entry_ = nullptr;
    }
    if (c.body_) leaveBody(c);
    if (c.group_) leaveGroup(c);
}

void WorldState::colliderDestroyed(Collider& c) {
    colliderDisabled(c);
    // Its pairs end now, while the collider and its object can still be read.
    const std::vector<PairEvent> exits = contacts.forget(c);
    if (!exits.empty()) dispatch(exits);
}

// Unlinks like colliderDestroyed, but the pairs that end are dropped without being dispatched.
void WorldState::colliderGone(Collider& c) {
    colliderDisabled(c);
    contacts.forget(c);
}

void WorldState::rigidbodyEnabled(Rigidbody& rb) {
    queue(rb);
}

void WorldState::rigidbodyChanged(Rigidbody& rb, bool typeChanged) {
    if (!rb.entry_) return;  // queued; built with the new settings
    if (typeChanged) {
        rb.typeChanged_ = true;
        queue(rb);
        return;
    }
    applyMotion(*rb.entry_);
}

void WorldState::rigidbodyDisabled(Rigidbody& rb) {
    PhysicsEntry* e = rb.entry_;
    if (!e) return;
    if (btRigidBody* body = e->body(); body && e->motion == Motion::Dynamic) {
        // The Bullet body is about to go, so its speed moves to the component, where velocity()
        // reads it from now on.
        rb.velocity_ = toVec3(body->getLinearVelocity());
        rb.angularVelocity_ = toVec3(body->getAngularVelocity());
    }
    // Its colliders become static world (or join a body further up) where they lie.
    for (Collider* c : e->members) {
        c->body_ = nullptr;
        queue(*c);
    }
    e->members.clear();
    for (PhysicsEntry* other : e->attached) {
        // Cleared before the collider is resolved again: when resolve marks this old entry dead,
        // markDead must not reach for the body through it.
        other->rigidbody = nullptr;
        if (Collider* c = other->collider) queue(*c);
    }
    e->attached.clear();
    e->rigidbody = nullptr;
    markDead(*e);
    rb.entry_ = nullptr;
}

void WorldState::rigidbodyForced(Rigidbody& rb) {
    // addForce keeps the sums in the body itself, so one place in the list is enough however many
    // forces are added.
    if (rb.forceQueued_) return;
    rb.forceQueued_ = true;
    forcedBodies.emplace_back(rb);
}

// ---------------------------------------------------------------- queues

void WorldState::queue(Collider& c) {
    // Several reports before a flush lead to one resolve. The queue holds handles, so a collider
    // may be destroyed while it waits.
    if (c.queued_) return;
    c.queued_ = true;
    queuedColliders.emplace_back(c);
}

void WorldState::queue(Rigidbody& rb) {
    if (rb.queued_) return;
    rb.queued_ = true;
    queuedBodies.emplace_back(rb);
}

void WorldState::queueRebuild(PhysicsEntry& e) {
    if (e.rebuildQueued || e.dead) return;
    e.rebuildQueued = true;
    rebuilds.push_back(&e);
}

void WorldState::queueSubtree(GameObject& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>()) queue(*c);
}

// ---------------------------------------------------------------- structure

void WorldState::flushStructure() {
    if (queuedBodies.empty() && queuedColliders.empty() && rebuilds.empty() && deadCount == 0 &&
        dirtyGroups.empty())
        return;
    touched = true;
    // Dead entries go first, which also takes them out of rebuilds before that list is used.
    sweepDead();
    // Bodies come before colliders because a new body queues the colliders below it, and those
    // must be in the queue when it is taken.
    for (Rigidbody* rb : takeQueued(queuedBodies)) {
        rb->queued_ = false;
        if (!rb->isActiveAndEnabled()) continue;
        // Asked before bodyEntry, which creates the missing entry.
        const bool fresh = rb->entry_ == nullptr;
        PhysicsEntry& e = bodyEntry(*rb);
        if (fresh || rb->typeChanged_) {
            // New bodies take over the colliders below them; a change of type regroups the
            // triggers that move with it.
            queueSubtree(rb->gameObject());
            queueRebuild(e);
        }
        rb->typeChanged_ = false;
    }
    for (Collider* c : takeQueued(queuedColliders)) {
        c->queued_ = false;
        resolve(*c);
    }
    // Taken only now, since resolving colliders adds to it. A body that gained five colliders is
    // still rebuilt once.
    const std::vector<PhysicsEntry*> todo = std::move(rebuilds);
    rebuilds.clear();
    for (PhysicsEntry* e : todo) {
        e->rebuildQueued = false;
        if (!e->dead) rebuildBody(*e);
    }
    // Resolving may have replaced entries, so a second sweep frees the old ones. Groups follow
    // last, once all pieces have joined or left.
    sweepDead();
    refreshGroups();
}

PhysicsEntry& WorldState::bodyEntry(Rigidbody& rb) {
    if (rb.entry_) return *rb.entry_;
    PhysicsEntry& e = newEntry(EntryKind::Body);
    e.rigidbody = &rb;
    e.transform = &rb.transform();
    rb.entry_ = &e;
    queueRebuild(e);
    return e;
}

// Decides where an active collider belongs and removes its other links, so at most one of body_,
// entry_ and group_ is set afterwards. Solid convex colliders join their body's compound. Triggers
// and concave ones under a body get an Attached entry of their own. Without a body, a static group
// is tried first, then a Static entry.
void WorldState::resolve(Collider& c) {
    if (!c.isActiveAndEnabled()) return;
    Rigidbody* rb = c.attachedRigidbody();
    PhysicsEntry* body = rb ? &bodyEntry(*rb) : nullptr;
    if (c.group_) leaveGroup(c);
    if (body && !c.isTrigger() && !c.isConcave()) {
        if (c.entry_) {
            markDead(*c.entry_);
            c.entry_ = nullptr;
        }
        if (c.body_ != body) {
            if (c.body_) leaveBody(c);
            joinBody(*body, c);
        }
        // Needed even when the collider was already a member, since its shape may be what changed.
        queueRebuild(*body);
        return;
    }
    if (c.body_) leaveBody(c);
    if (c.entry_) {
        markDead(*c.entry_);
        c.entry_ = nullptr;
    }
    if (!body && joinGroup(c)) return;
    PhysicsEntry& e = newEntry(body ? EntryKind::Attached : EntryKind::Static);
    e.collider = &c;
    e.rigidbody = rb;
    e.transform = &c.transform();
    c.entry_ = &e;
    if (body) body->attached.push_back(&e);
    buildStandalone(e);
}

void WorldState::joinBody(PhysicsEntry& body, Collider& c) {
    const auto key = [](const Collider* x) {
        return std::pair(x->gameObject().creationOrder(), x->creationOrder());
    };
    // Members stay sorted by creation order, whatever order they join in; the binary search
    // depends on that.
    auto at =
        std::lower_bound(body.members.begin(), body.members.end(), &c,
                         [&](const Collider* x, const Collider* y) { return key(x) < key(y); });
    body.members.insert(at, &c);
    c.body_ = &body;
}

void WorldState::leaveBody(Collider& c) {
    PhysicsEntry& body = *c.body_;
    std::erase(body.members, &c);
    // The shape keeps its child until the rebuild; contacts and rays on it find no collider.
    std::replace(body.parts.begin(), body.parts.end(), &c, static_cast<Collider*>(nullptr));
    c.body_ = nullptr;
    queueRebuild(body);
}

PhysicsEntry& WorldState::newEntry(EntryKind kind) {
    auto e = std::make_unique<PhysicsEntry>();
    e->kind = kind;
    // The slot is the entry's index in both entries and watches, so the two lists must grow and
    // shrink together. Entries are held by pointer, so references to them survive when the list
    // grows.
    e->slot = entries.size();
    entries.push_back(std::move(e));
    watches.emplace_back();
    return *entries.back();
}

void WorldState::markDead(PhysicsEntry& e) {
    if (e.dead) return;
    // Must run before rigidbody is cleared below, as it is the way to the body's attached list.
    if (e.kind == EntryKind::Attached && e.rigidbody && e.rigidbody->entry_) {
        ignoreBody(e, false);
        std::erase(e.rigidbody->entry_->attached, &e);
    }
    e.dead = true;
    watches[e.slot].transform = nullptr;
    e.collider = nullptr;
    e.rigidbody = nullptr;
    e.members.clear();
    // Emptied but not shortened, so child indices still held by Bullet stay within the list.
    std::fill(e.parts.begin(), e.parts.end(), nullptr);
    ++deadCount;
}

void WorldState::sweepDead() {
    if (deadCount == 0) return;
    const auto dead = [](const PhysicsEntry* e) { return e->dead; };
    // Lists of plain pointers are purged before the entries they point to are freed.
    std::erase_if(dynamics, dead);
    std::erase_if(rebuilds, dead);
    for (std::size_t i = 0; i < entries.size();) {
        if (!entries[i]->dead) {
            ++i;
            continue;
        }
        freeEntry(*entries[i]);
        // The last entry fills the gap, and i stays put because that entry may be dead as well.
        // With A, dead B, dead C, D, freeing B moves D into its place, then C is dropped from the
        // end.
        entries[i] = std::move(entries.back());
        entries[i]->slot = i;
        entries.pop_back();
        watches[i] = watches.back();
        watches.pop_back();
    }
    deadCount = 0;
}

// Answers from the links the physics currently uses; the object hierarchy is asked only for a
// collider not yet resolved.
Rigidbody* WorldState::bodyOf(const Collider& c) const {
    if (c.body_) return c.body_->rigidbody;
    if (c.entry_) return c.entry_->rigidbody;
    if (c.group_) return nullptr;
    return c.attachedRigidbody();
}

void WorldState::setGravity(const Vec3& g) {
    gravity = g;
    world.setGravity(toBt(g));
    // Bullet also keeps a gravity for each body, so the dynamic ones are updated one by one.
    for (PhysicsEntry* e : dynamics) applyMotion(*e);
}

}  // namespace engine::detail
