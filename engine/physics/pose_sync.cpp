// Poses between transforms and Bullet: objects that moved are pushed in before a step, dynamic
// bodies are written back after it. World versions let unmoved objects cost one compare.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine::detail {

namespace {

int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

void WorldState::prepare(float stepDt) {
    if (stepDt != dt) {
        // Drag rates are stored as per-step damping; a new step length converts them anew.
        dt = stepDt;
        for (auto& e : entries)
            if (e->kind == EntryKind::Body && !e->dead && e->object) applyMotion(*e);
    }
    touched = false;
    flushStructure();
    syncPoses();
    // Moving changed some shapes (scale) or owners (a new parent with a body).
    flushStructure();
    applyVelocities(stepDt);
}

bool WorldState::atRest() const {
    // With nothing awake and nothing changed, Bullet's step would only walk its objects.
    if (touched || movers > 0) return false;
    for (const PhysicsEntry* e : dynamics)
        if (e->body()->isActive()) return false;
    return true;
}

void WorldState::simulate(float stepDt) {
    world.stepSimulation(stepDt, 1, stepDt);
}

void WorldState::syncPoses() {
    releaseMovedPieces();
    // Entries made while this runs (a collider that moved under a body) start in step.
    const std::size_t n = watches.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The transforms are all over the heap; ask for the ones a little ahead.
        if (i + 16 < n) __builtin_prefetch(watches[i + 16].transform);
        // A copy: resolving below may add watches.
        const Watch w = watches[i];
        if (!w.transform) continue;
        const std::uint64_t v = w.transform->worldVersion();
        if (v == w.version && !w.always) continue;
        PhysicsEntry& e = *entries[i];
        if (!e.inWorld) continue;
        const Transform& t = *e.transform;
        if (e.kind == EntryKind::Body) {
            if (v != w.version) {
                if (t.lossyScale() != e.scale) {
                    rebuildBody(e);
                    continue;
                }
                pushPose(e);
            }
            if (e.remoteParts) refreshParts(e);
            continue;
        }
        Collider& c = *e.collider;
        if (t.lossyScale() != e.scale || c.attachedRigidbody() != e.rigidbody) {
            resolve(c);
            continue;
        }
        pushPose(e);
    }
}

void WorldState::synced(const PhysicsEntry& e) {
    watches[e.slot].version = e.transform->worldVersion();
}

void WorldState::pushPose(PhysicsEntry& e) {
    const Transform& t = *e.transform;
    const btTransform pose = toBt(t.position(), t.rotation()) * e.offset;
    btCollisionObject& o = *e.object;
    if (btRigidBody* body = e.body()) {
        if (e.motion == Motion::Kinematic) {
            // Bullet turns the move since the last step into the velocity that pushes others.
            body->setWorldTransform(pose);
        } else {
            body->setCenterOfMassTransform(pose);
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
        }
    } else {
        o.setWorldTransform(pose);
        o.setInterpolationWorldTransform(pose);
        // Sleeping static entries are re-boxed only here.
        if (e.kind == EntryKind::Static) world.updateSingleAabb(&o);
    }
    touched = true;
    synced(e);
}

void WorldState::applyVelocities(float stepDt) {
    for (const auto& h : forcedBodies) {
        Rigidbody* rb = h.get();
        if (!rb) continue;
        rb->forceQueued_ = false;
        const Vec3 change = rb->pendingVelocity_ + rb->pendingAcceleration_ * stepDt;
        rb->pendingVelocity_ = rb->pendingAcceleration_ = Vec3(0.0f);
        PhysicsEntry* e = rb->entry_;
        if (!e || e->motion != Motion::Dynamic || !e->inWorld) continue;
        btRigidBody& body = *e->body();
        body.setLinearVelocity((body.getLinearVelocity() + toBt(change)) * body.getLinearFactor());
        body.activate(true);
        touched = true;
    }
    forcedBodies.clear();
    for (PhysicsEntry* e : dynamics) {
        e->velocityStepBefore = e->velocityBeforeStep;
        e->velocityBeforeStep = toVec3(e->body()->getLinearVelocity());
    }
}

void WorldState::writeBack() {
    if (dynamicsUnsorted) {
        // Parents first: writing a parent moves its children, who then write their own pose.
        std::vector<std::pair<std::pair<int, unsigned long long>, PhysicsEntry*>> keyed;
        keyed.reserve(dynamics.size());
        for (PhysicsEntry* e : dynamics)
            keyed.push_back(
                {{depthOf(*e->transform), e->transform->gameObject().creationOrder()}, e});
        std::sort(keyed.begin(), keyed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) dynamics[i] = keyed[i].second;
        dynamicsUnsorted = false;
    }
    for (PhysicsEntry* e : dynamics) {
        const btRigidBody& body = *e->body();
        const bool awake = body.isActive();
        StepPose* steps = e->rigidbody ? &e->rigidbody->stepPose_ : nullptr;
        if (!awake && !e->awake) {
            if (steps) steps->moving = false;
            continue;
        }
        e->awake = awake;
        const btTransform pose = body.getWorldTransform() * e->offset.inverse();
        if (steps) {
            steps->previousPosition = e->transform->position();
            steps->previousRotation = e->transform->rotation();
        }
        e->transform->setPositionAndRotation(toVec3(pose.getOrigin()), toQuat(pose.getRotation()));
        if (steps) {
            steps->position = e->transform->position();
            steps->rotation = e->transform->rotation();
            steps->moving = true;
        }
    }
    for (PhysicsEntry* e : dynamics) {
        synced(*e);
        for (std::size_t i = 0; i < e->parts.size(); ++i)
            if (e->parts[i]) e->partVersions[i] = e->parts[i]->transform().worldVersion();
    }
}

}  // namespace engine::detail
