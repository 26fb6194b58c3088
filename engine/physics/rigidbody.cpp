/*
 * Holds the settings of one moving body and passes each change on to the physics world. While the
 * component is enabled and a PhysicsWorld exists, world_ points to it; entry_ appears only once
 * the world has built the body. Setters therefore store the value in the component first, then
 * report it through changed() or write it to the live Bullet body. Velocities are read from Bullet
 * while the body is in the world and from the stored fields otherwise. Forces add up in two
 * pending sums that wait for the next step.
 */
#include "engine/physics/rigidbody.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_state.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

namespace {

// Null unless the body is dynamic and in the world, so callers can skip the Bullet write and rely
// on the stored fields.
btRigidBody* dynamicBody(detail::PhysicsEntry* e) {
    return e && e->motion == detail::Motion::Dynamic && e->inWorld ? e->body() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (world_) world_->state(PhysicsKey()).rigidbodyDisabled(*this);
}

void Rigidbody::onEnable() {
    stepPose_.moving = false;
    transform().setStepPose(&stepPose_);
    world_ = engine().service<PhysicsWorld>();
    if (world_)
        world_->state(PhysicsKey()).rigidbodyEnabled(*this);
    else
        log().error("rigidbody '{}' finds no PhysicsWorld; add it at start-up", name());
}

void Rigidbody::onDisable() {
    // Cleared only while it is still this body's pose; one set by something else stays.
    if (transform().stepPose() == &stepPose_) transform().setStepPose(nullptr);
    if (!world_) return;
    world_->state(PhysicsKey()).rigidbodyDisabled(*this);
    world_ = nullptr;
    // Forces not yet applied are dropped, so they cannot act after the body is enabled again.
    // velocity_ is kept: rigidbodyDisabled has just copied the dynamic body's speed into it.
    pendingVelocity_ = pendingAcceleration_ = Vec3(0.0f);
}

void Rigidbody::changed(bool typeChanged) {
    if (world_) world_->state(PhysicsKey()).rigidbodyChanged(*this, typeChanged);
}

Vec3 Rigidbody::frozenMask() const {
    Vec3 m(1.0f);
    // The freeze bits are consecutive, so shifting the X bit gives the others: 2 << 1 is 4,
    // FreezePositionY.
    for (int axis = 0; axis < 3; ++axis)
        if (constraints_ & (RigidbodyConstraints::FreezePositionX << axis)) m[axis] = 0.0f;
    return m;
}

void Rigidbody::setMass(float mass) {
    // The lower bound keeps the divisions in addForce finite for a mass of zero or less.
    mass_ = std::max(mass, 1e-7f);
    changed(false);
}

void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    changed(true);
}

void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    changed(false);
    // A sleeping body is not moved by the step, so without this it would not react to the new
    // setting.
    wakeUp();
}

Vec3 Rigidbody::velocity() const {
    if (entry_ && entry_->inWorld) return detail::toVec3(entry_->body()->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    // A frozen axis stays frozen whatever the game writes.
    velocity_ = v * frozenMask();
    if (btRigidBody* body = dynamicBody(entry_)) {
        body->setLinearVelocity(detail::toBt(velocity_));
        body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (entry_ && entry_->inWorld) return detail::toVec3(entry_->body()->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    Vec3 m(1.0f);
    for (int axis = 0; axis < 3; ++axis)
        if (constraints_ & (RigidbodyConstraints::FreezeRotationX << axis)) m[axis] = 0.0f;
    angularVelocity_ = w * m;
    if (btRigidBody* body = dynamicBody(entry_)) {
        body->setAngularVelocity(detail::toBt(angularVelocity_));
        body->activate(true);
    }
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
    changed(false);
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    changed(false);
}

void Rigidbody::setConstraints(int mask) {
    constraints_ = mask & RigidbodyConstraints::FreezeAll;
    // Stored speed along a newly frozen axis goes at once, so it cannot come back when the body is
    // built.
    velocity_ *= frozenMask();
    changed(false);
}

void Rigidbody::addForce(const Vec3& v, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            // Mass is divided out now, so a later setMass does not alter a force already added. An
            // impulse of 10 on mass 2 adds 5 to pendingVelocity_.
            pendingAcceleration_ += v / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += v;
            break;
        case ForceMode::Impulse:
            pendingVelocity_ += v / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocity_ += v;
            break;
    }
    if (world_) world_->state(PhysicsKey()).rigidbodyForced(*this);
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::setPosition(const Vec3& p) {
    transform().setPosition(p);
}

Quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setRotation(const Quat& q) {
    transform().setRotation(q);
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* body = dynamicBody(entry_);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
    if (btRigidBody* body = dynamicBody(entry_)) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because Bullet's plain setter leaves bodies with deactivation disabled as they
        // are.
        body->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    if (btRigidBody* body = dynamicBody(entry_)) body->activate(true);
}

const CallTable& Rigidbody::callTable() const {
    // Built once on the first call and shared by all instances. Properties go through the setters,
    // so clamping and reporting to the world apply here too.
    static const CallTable table = CallTable::of<Rigidbody>(
        Component::callTable(), {{"sleep", &Rigidbody::sleep}, {"wakeUp", &Rigidbody::wakeUp}},
        {{"mass", &Rigidbody::mass, &Rigidbody::setMass},
         {"isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic},
         {"useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity},
         {"drag", &Rigidbody::drag, &Rigidbody::setDrag},
         {"angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag},
         {"constraints", &Rigidbody::constraints, &Rigidbody::setConstraints}});
    return table;
}

}  // namespace engine
