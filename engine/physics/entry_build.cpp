// Building the Bullet side of entries: shapes, the centre-of-mass frame, flags and groups.
#include <algorithm>
#include <numeric>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"

namespace engine::detail {

void ShapeDeleter::operator()(btCollisionShape* shape) const {
    delete shape;
}

btRigidBody* PhysicsEntry::body() const {
    return rigid.get();
}

OrderKey orderKey(const Collider& c) {
    return {c.gameObject().creationOrder(), c.creationOrder()};
}

// A standalone entry ignores the index. Without a compound there is one shape, so whatever index
// Bullet reports is read as 0. An index out of range, or a body without parts, gives an empty
// Part.
PhysicsEntry::Part PhysicsEntry::partAt(int index) const {
    if (kind != EntryKind::Body && !merged) return {collider, key};
    if (!compound) index = 0;
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return {};
    const auto i = static_cast<std::size_t>(index);
    return {parts[i], partKeys[i]};
}

namespace {

Vec3 absScale(const Transform& t) {
    return glm::abs(t.lossyScale());
}

// A collider's frame (its centre, its object's rotation) relative to the unscaled pose of
// `frame`'s object.
btTransform relativePose(const Collider& c, const Transform& frame) {
    const Transform& t = c.transform();
    const Quat inv = glm::inverse(frame.rotation());
    // The centre goes through world space and is not divided by the frame's scale: with an
    // unrotated frame at (10, 0, 0), a centre at (12, 0, 0) gives (2, 0, 0) at any scale of the
    // frame.
    const Vec3 centre = t.transformPoint(c.center());
    return toBt(inv * (centre - frame.position()), inv * t.rotation());
}

// Bullet never lets these sleep.
bool keepsAwake(const PhysicsEntry& e) {
    // The answer depends on motion, so motion may change only while the entry is out of Bullet;
    // otherwise movers would be raised and lowered unevenly.
    return e.kind == EntryKind::Attached ||
           (e.kind == EntryKind::Body && e.motion == Motion::Kinematic);
}

// firstBit is the flag for X, with Y and Z in the next two bits: firstBit 2 and constraints 4 give
// (1, 0, 1).
Vec3 factorsFor(int constraints, int firstBit) {
    Vec3 f(1.0f);
    for (int axis = 0; axis < 3; ++axis)
        if (constraints & (firstBit << axis)) f[axis] = 0.0f;
    return f;
}

}  // namespace

// Builds the one shape and plain collision object of a Static or Attached entry and puts it in
// Bullet. The collider and slot must be set, and for Attached the rigidbody too.
void WorldState::buildStandalone(PhysicsEntry& e) {
    Collider& c = *e.collider;
    Transform& t = c.transform();
    e.scale = t.lossyScale();
    BuiltShape built = c.buildShape(absScale(t));
    e.shapes.clear();
    e.borrowed.clear();
    e.shapes.push_back(std::move(built.shape));
    if (built.borrowed) e.borrowed.push_back(std::move(built.borrowed));
    e.trigger = c.isTrigger();
    e.key = orderKey(c);
    // Collider and frame share one transform here, so the relative rotation is the identity apart
    // from rounding.
    e.offset = btTransform(btQuaternion::getIdentity(), relativePose(c, t).getOrigin());

    const bool attached = e.kind == EntryKind::Attached;
    e.motion = !attached                    ? Motion::Static
               : e.rigidbody->isKinematic() ? Motion::Kinematic
                                            : Motion::Dynamic;
    // A mesh moving with a body acts as a kinematic shape: it never has mass of its own.
    const Motion grouping = attached && !e.trigger ? Motion::Kinematic : e.motion;
    // Only the filter uses this motion; e.motion still says how the body moves.
    e.group = filterGroup(grouping, e.trigger);
    e.mask = filterMask(grouping, e.trigger);

    e.plain = std::make_unique<btCollisionObject>();
    e.object = e.plain.get();
    btCollisionObject& o = *e.object;
    o.setCollisionShape(e.shapes.front().get());
    int flags =
        attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contacts for such an object, but the solver does not push anything apart.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setUserPointer(&e);
    const btTransform pose = toBt(t.position(), t.rotation()) * e.offset;
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    o.forceActivationState(attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (attached) ignoreBody(e, true);
    addToBullet(e);
    watches[e.slot] = {&t, t.worldVersion(), false};
}

// Makes the shape, mass and pose anew from the members but reuses an existing btRigidBody, because
// attached objects keep its address in their ignore lists.
void WorldState::rebuildBody(PhysicsEntry& e) {
    Rigidbody& rb = *e.rigidbody;
    btRigidBody* body = e.body();
    // While simulated, the current velocities live in Bullet. They are saved to the component here
    // because the end of the rebuild reads them back from it. e.motion is still the old motion at
    // this point.
    if (body && e.inWorld && e.motion == Motion::Dynamic) {
        rb.velocity_ = toVec3(body->getLinearVelocity());
        rb.angularVelocity_ = toVec3(body->getAngularVelocity());
    }
    // Bullet takes group and mask only when an object is added, so the body leaves now and returns
    // once everything is set.
    removeFromBullet(e);

    Transform& t = *e.transform;
    e.scale = t.lossyScale();
    // A copy, so child indices keep their meaning when members changes before the next rebuild.
    e.parts = e.members;
    e.partKeys.clear();
    for (const Collider* c : e.parts) e.partKeys.push_back(orderKey(*c));
    e.partVersions.assign(e.parts.size(), 0);
    e.compound = e.parts.size() > 1;
    e.remoteParts = std::any_of(e.parts.begin(), e.parts.end(),
                                [&](const Collider* c) { return &c->transform() != &t; });
    e.awake = true;
    std::vector<ShapePtr> shapes;
    std::vector<std::shared_ptr<const void>> borrowed;
    btCollisionShape* top = nullptr;
    if (e.parts.empty()) {
        // A body without colliders still falls; it just never touches anything.
        shapes.emplace_back(new btEmptyShape());
        top = shapes.back().get();
        e.offset.setIdentity();
        // Inertia for mass 1; a mass of 5 makes it 2. With zero inertia Bullet would not let the
        // body turn.
        e.unitInertia = Vec3(0.4f);
    } else if (!e.compound) {
        const Collider& c = *e.parts.front();
        BuiltShape built = c.buildShape(absScale(c.transform()));
        shapes.push_back(std::move(built.shape));
        if (built.borrowed) borrowed.push_back(std::move(built.borrowed));
        top = shapes.back().get();
        e.offset = relativePose(c, t);
        btVector3 inertia;
        // Computed for mass 1, so applyMotion() can scale it to a changed mass without a new
        // shape.
        top->calculateLocalInertia(1.0f, inertia);
        e.unitInertia = toVec3(inertia);
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(e.parts.size()));
        std::vector<btScalar> masses;
        for (const Collider* c : e.parts) {
            BuiltShape built = c->buildShape(absScale(c->transform()));
            compound->addChildShape(relativePose(*c, t), built.shape.get());
            masses.push_back(std::max(built.volume, 0.0f));
            // The compound does not own its children, so the entry keeps them.
            shapes.push_back(std::move(built.shape));
            if (built.borrowed) borrowed.push_back(std::move(built.borrowed));
        }
        const btScalar total = std::accumulate(masses.begin(), masses.end(), btScalar(0));
        // The shares add up to 1, which makes the inertia that of a unit mass: volumes 3 and 1
        // become 0.75 and 0.25. If no part has volume, all weigh the same and nothing is divided
        // by zero.
        for (btScalar& m : masses)
            m = total > 0 ? m / total : btScalar(1) / static_cast<btScalar>(masses.size());
        // Bodies turn about their centre of mass, along its principal axes.
        btTransform principal;
        btVector3 inertia;
        compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        const btTransform toPrincipal = principal.inverse();
        // The children move by the inverse of what e.offset adds, so they stay put in the world.
        // Bounds are left to the single recalculation below.
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
        compound->recalculateLocalAabb();
        e.offset = principal;
        e.unitInertia = toVec3(inertia);
        top = compound.get();
        // Goes in last: refreshParts() finds the compound at shapes.back().
        shapes.emplace_back(compound.release());
    }

    if (!body) {
        // Mass and inertia are placeholders until applyMotion() below.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, top, btVector3(1, 1, 1));
        e.rigid = std::make_unique<btRigidBody>(info);
        e.object = e.rigid.get();
        body = e.body();
        // Triggers attached before the body existed.
        for (PhysicsEntry* a : e.attached) a->object->setIgnoreCollisionCheck(body, true);
    } else {
        body->setCollisionShape(top);
    }
    // The old shapes go only now that the body no longer points at them.
    e.shapes = std::move(shapes);
    e.borrowed = std::move(borrowed);
    body->setUserPointer(&e);

    e.motion = rb.isKinematic() ? Motion::Kinematic : Motion::Dynamic;
    applyMotion(e);
    // applyMotion() restores the flags the body came with, so after a change of type the old one
    // is still set here.
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (e.motion == Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);

    const btTransform pose = toBt(t.position(), t.rotation()) * e.offset;
    body->setCenterOfMassTransform(pose);
    // For a kinematic body setCenterOfMassTransform() leaves the previous pose here, and Bullet
    // derives the velocity from the difference. Setting it afterwards keeps a rebuild from looking
    // like a jump.
    body->setInterpolationWorldTransform(pose);
    if (e.motion == Motion::Dynamic) {
        const btVector3 lf = body->getLinearFactor();
        const btVector3 af = body->getAngularFactor();
        // The factors keep a stored velocity from returning along a frozen axis.
        body->setLinearVelocity(toBt(rb.velocity_) * lf);
        body->setAngularVelocity(toBt(rb.angularVelocity_) * af);
    } else {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    }
    e.velocityBeforeStep = e.velocityStepBefore = toVec3(body->getLinearVelocity());
    body->setInterpolationLinearVelocity(body->getLinearVelocity());
    body->setInterpolationAngularVelocity(body->getAngularVelocity());
    e.group = filterGroup(e.motion, false);
    // A pair needs both masks to agree, so a mask of 0 keeps an empty body out of all of them.
    e.mask = e.parts.empty() ? 0 : filterMask(e.motion, false);
    addToBullet(e);
    // Forced, because setActivationState() does not leave DISABLE_DEACTIVATION and a formerly
    // kinematic body could never sleep.
    body->forceActivationState(e.motion == Motion::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body->setDeactivationTime(0);

    watches[e.slot] = {&t, t.worldVersion(), e.remoteParts};
    for (std::size_t i = 0; i < e.parts.size(); ++i)
        e.partVersions[i] = e.parts[i]->transform().worldVersion();
    // Erased first so that a rebuilt body is not listed twice and one turned kinematic drops out.
    std::erase(dynamics, &e);
    if (e.motion == Motion::Dynamic) dynamics.push_back(&e);
    dynamicsUnsorted = true;
}

// Needs e.motion, e.unitInertia and the collision shape in place, since mass and the sweep limits
// come from them.
void WorldState::applyMotion(PhysicsEntry& e) {
    const Rigidbody& rb = *e.rigidbody;
    btRigidBody& body = *e.body();
    const bool kinematic = e.motion == Motion::Kinematic;
    const int flags = body.getCollisionFlags();
    if (kinematic)
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    else
        body.setMassProps(rb.mass_, toBt(e.unitInertia * rb.mass_));
    // setMassProps marks a zero mass static; keep the flags we chose.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    // Without this flag, adding the body to the world would replace its gravity with the world's
    // and undo useGravity_.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity_ && !kinematic ? toBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(dampingFor(rb.drag_, dt), dampingFor(rb.angularDrag_, dt));
    const btVector3 lf = toBt(factorsFor(rb.constraints_, RigidbodyConstraints::FreezePositionX));
    const btVector3 af = toBt(factorsFor(rb.constraints_, RigidbodyConstraints::FreezeRotationX));
    body.setLinearFactor(lf);
    body.setAngularFactor(af);
    if (!kinematic) {
        // Setting a factor does not change the present velocity: with Y frozen, (3, 2, 0) has to
        // become (3, 0, 0) here.
        body.setLinearVelocity(body.getLinearVelocity() * lf);
        body.setAngularVelocity(body.getAngularVelocity() * af);
    }
    // Continuous collision for anything that moves more than half its thickness in a step.
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // Bounds of 2 by 1 by 0.2 give r = 0.1: sweeping starts above 0.1 per step with a sphere of
    // radius 0.09. A threshold of 0 turns it off.
    const btScalar r = std::min({half.x(), half.y(), half.z()});
    const bool ccd = !kinematic && !e.parts.empty() && r > 0;
    body.setCcdMotionThreshold(ccd ? r : 0.0f);
    body.setCcdSweptSphereRadius(ccd ? r * 0.9f : 0.0f);
}

// Follows colliders that moved on child objects without a rebuild. Mass shares and inertia stay as
// last built.
void WorldState::refreshParts(PhysicsEntry& e) {
    const Transform& t = *e.transform;
    bool moved = false;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        const Collider* c = e.parts[i];
        // Null marks a collider that left since the build; parts on the body's own object cannot
        // move relative to it.
        if (!c || &c->transform() == &t) continue;
        const std::uint64_t v = c->transform().worldVersion();
        if (v == e.partVersions[i]) continue;
        e.partVersions[i] = v;
        const btTransform rel = relativePose(*c, t);
        if (e.compound) {
            auto* compound = static_cast<btCompoundShape*>(e.shapes.back().get());
            // Child transforms are relative to the centre of mass, as rebuildBody() left them,
            // hence the inverse offset.
            compound->updateChildTransform(static_cast<int>(i), e.offset.inverse() * rel, false);
        } else {
            e.offset = rel;
        }
        moved = true;
    }
    if (moved && e.compound)
        static_cast<btCompoundShape*>(e.shapes.back().get())->recalculateLocalAabb();
    if (moved) pushPose(e);
}

// A trigger on the creature must not report the creature itself: it ignores its body and the
// other shapes attached to it. Bullet checks these lists only for objects that have one.
void WorldState::ignoreBody(PhysicsEntry& a, bool on) {
    PhysicsEntry& body = *a.rigidbody->entry_;
    // If the body has no object yet, rebuildBody() sets this when it creates one.
    if (body.object && on) a.object->setIgnoreCollisionCheck(body.object, true);
    for (PhysicsEntry* other : body.attached)
        if (other != &a && other->object) {
            // Bullet stores an ignore on one object only: on this one for shapes already there, on
            // the others if they came later. Switching off clears their lists and leaves this
            // object's own as it is.
            if (on)
                a.object->setIgnoreCollisionCheck(other->object, true);
            else
                other->object->setIgnoreCollisionCheck(a.object, false);
        }
}

void WorldState::addToBullet(PhysicsEntry& e) {
    // Repeated calls do nothing, so movers counts an entry once.
    if (e.inWorld || !e.object) return;
    if (btRigidBody* body = e.body())
        world.addRigidBody(body, e.group, e.mask);
    else
        world.addCollisionObject(e.object, e.group, e.mask);
    e.inWorld = true;
    if (keepsAwake(e)) ++movers;
}

void WorldState::removeFromBullet(PhysicsEntry& e) {
    if (!e.inWorld) return;
    // Bullet's dynamics world recognises a rigid body here and removes it as one.
    world.removeCollisionObject(e.object);
    e.inWorld = false;
    if (keepsAwake(e)) --movers;
}

void WorldState::freeEntry(PhysicsEntry& e) {
    if (e.rigid) joints.bodyFreed(*e.rigid, world);
    removeFromBullet(e);
    // Null makes addToBullet() and ignoreBody() pass over the entry once its object is gone.
    e.object = nullptr;
    e.plain.reset();
    e.rigid.reset();
}

}  // namespace engine::detail
