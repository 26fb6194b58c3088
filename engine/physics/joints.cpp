/*
 * Joint settings and their translation into Bullet constraints. Enabling a joint only queues it
 * with the world's joint set, which later calls the virtual build() with both bodies and their
 * frames. Setters store a value and call changed(), which takes a live constraint down and queues
 * the joint anew. `world_` is set only between onEnable and onDisable, so settings made outside
 * that span are merely stored until the joint is built. The call tables at the end expose the same
 * settings by name.
 */
#include "engine/physics/joints.hpp"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/internal/world_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace {

float radians(float degrees) {
    return degrees * SIMD_PI / 180.0f;
}

}  // namespace

Joint::~Joint() {
    // onDisable clears `world_`, so this acts only on a joint destroyed while still enabled; the
    // set's raw pointer to it must not outlive it.
    if (world_) world_->state(PhysicsKey()).joints.remove(*this, world_->state(PhysicsKey()).world);
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = Handle<Rigidbody>(body);
    // Null resets the flag too, which makes this a joint to the world again.
    hasConnectedBody_ = body != nullptr;
    changed();
}

void Joint::setAnchor(const Vec3& local) {
    anchor_ = local;
    changed();
}

void Joint::setAxis(const Vec3& local) {
    const float len = glm::length(local);
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A NaN length fails the comparison and an
    // infinite one fails isfinite, so both end as the x axis.
    axis_ = len > 1e-6f && std::isfinite(len) ? local / len : Vec3(1.0f, 0.0f, 0.0f);
    changed();
}

void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    changed();
}

void Joint::onEnable() {
    world_ = engine().service<PhysicsWorld>();
    if (world_)
        world_->state(PhysicsKey()).joints.queue(*this);
    else
        log().error("joint '{}' finds no PhysicsWorld; add it at start-up", name());
}

void Joint::onDisable() {
    if (!world_) return;
    world_->state(PhysicsKey()).joints.remove(*this, world_->state(PhysicsKey()).world);
    // Cleared after the removal, so that later setters do not queue a disabled joint.
    world_ = nullptr;
}

void Joint::changed() {
    if (!world_) return;
    detail::WorldState& s = world_->state(PhysicsKey());
    // Removal comes first because queue() ignores a joint that still has a constraint. The new
    // constraint takes its frames from the pose at the next flush, so the rest pose moves as well:
    // a hinge standing at 30 degrees counts from there as 0 afterwards.
    s.joints.remove(*this, s.world);
    s.joints.queue(*this);
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
    useLimits_ = true;
    // setLimits(90, -30) stores -30 and 90.
    lower_ = std::min(lowerDegrees, upperDegrees);
    upper_ = std::max(lowerDegrees, upperDegrees);
    changed();
}

void HingeJoint::clearLimits() {
    useLimits_ = false;
    changed();
}

float HingeJoint::angle() const {
    // The cast holds because the joint set stores only what this class's own build() returned.
    auto* hinge = static_cast<btHingeConstraint*>(constraint());
    return hinge ? hinge->getHingeAngle() * 180.0f / SIMD_PI : 0.0f;
}

btTypedConstraint* HingeJoint::build(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                     const btTransform& frameB) const {
    // Bullet's hinge turns about its frames' z: turn them so that z lies along our x.
    const btTransform zAlongX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    // Bullet's shared fixed body stands in for the world.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // The turn is multiplied on the right, so it acts within each joint frame. Both frames get the
    // same one, which keeps the rest angle at 0.
    auto* hinge = new btHingeConstraint(a, other, frameA * zAlongX, frameB * zAlongX);
    // Without this call Bullet leaves the hinge free to turn all the way round.
    if (useLimits_) hinge->setLimit(radians(lower_), radians(upper_));
    return hinge;
}

void ConeTwistJoint::setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    // setLimits(200, -5, 30) stores 180, 0 and 30.
    swing1_ = std::clamp(swing1Degrees, 0.0f, 180.0f);
    swing2_ = std::clamp(swing2Degrees, 0.0f, 180.0f);
    twist_ = std::clamp(twistDegrees, 0.0f, 180.0f);
    changed();
}

btTypedConstraint* ConeTwistJoint::build(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                         const btTransform& frameB) const {
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // Bullet's cone-twist already twists about its frames' x, so the frames go in unturned.
    auto* cone = new btConeTwistConstraint(a, other, frameA, frameB);
    cone->setLimit(radians(swing1_), radians(swing2_), radians(twist_));
    return cone;
}

const CallTable& Joint::callTable() const {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const CallTable table = CallTable::of<Joint>(
        Behaviour::callTable(), {},
        {{"connectedBody", [](const Joint& j) { return j.connectedBody(); },
          [](Joint& j, const Handle<Rigidbody>& body) { j.setConnectedBody(body.get()); }},
         {"anchor", &Joint::anchor, &Joint::setAnchor},
         {"axis", &Joint::axis, &Joint::setAxis},
         {"enableCollision", &Joint::enableCollision, &Joint::setEnableCollision}});
    return table;
}

// Each limit on its own, so that a file sets them in any order.
const CallTable& HingeJoint::callTable() const {
    static const CallTable table = CallTable::of<HingeJoint>(Joint::callTable(), {},
                                                             {{"useLimits", &HingeJoint::useLimits,
                                                               [](HingeJoint& h, bool on) {
                                                                   h.useLimits_ = on;
                                                                   h.changed();
                                                               }},
                                                              {"lowerLimit",
                                                               &HingeJoint::lowerLimit,
                                                               [](HingeJoint& h, float degrees) {
                                                                   // Leaves `useLimits_` as it is, unlike setLimits: a
                                                                   // limit set here acts only once "useLimits" is on.
                                                                   h.lower_ = degrees;
                                                                   h.changed();
                                                               },
                                                               {-360, 360}},
                                                              {"upperLimit",
                                                               &HingeJoint::upperLimit,
                                                               [](HingeJoint& h, float degrees) {
                                                                   h.upper_ = degrees;
                                                                   h.changed();
                                                               },
                                                               {-360, 360}}});
    return table;
}

const CallTable& ConeTwistJoint::callTable() const {
    // Each setter passes the two other stored spans back through setLimits, so the clamping
    // applies and the order of setting does not matter.
    static const CallTable table = CallTable::of<ConeTwistJoint>(
        Joint::callTable(), {},
        {{"swingSpan1",
          &ConeTwistJoint::swingSpan1,
          [](ConeTwistJoint& c, float degrees) { c.setLimits(degrees, c.swing2_, c.twist_); },
          {0, 180}},
         {"swingSpan2",
          &ConeTwistJoint::swingSpan2,
          [](ConeTwistJoint& c, float degrees) { c.setLimits(c.swing1_, degrees, c.twist_); },
          {0, 180}},
         {"twistSpan",
          &ConeTwistJoint::twistSpan,
          [](ConeTwistJoint& c, float degrees) { c.setLimits(c.swing1_, c.swing2_, degrees); },
          {0, 180}}});
    return table;
}

}  // namespace engine
