/*
 * Holds one walker's tuning, destination and path flags, and passes movement to the navigation
 * service that owns the crowd. Enabling joins the service, which fills in the weak pointer and
 * crowd indices kept here; later calls go through that pointer and fall back to plain state when
 * it is empty. The service also writes the path flags, so an arrival seen during its frame shows
 * up here. Setters store a cleaned value first, since the service reads the fields back when it
 * updates the crowd.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/navigation_service.hpp"

namespace engine {

namespace {

// NaN needs the finite test, as std::max would hand it through; -2, NaN and infinity all give 0.
float nonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

NavMeshAgent::NavMeshAgent(Settings s)
    : speed_(nonNegative(s.speed)),
      acceleration_(nonNegative(s.acceleration)),
      angularSpeed_(nonNegative(s.angularSpeed)),
      stoppingDistance_(nonNegative(s.stoppingDistance)),
      radius_(std::max(0.05f, nonNegative(s.radius))),
      height_(std::max(0.1f, nonNegative(s.height))),
      updateRotation_(s.updateRotation) {}

// The service lists its agents by raw pointer, so the agent must be off that list before its
// memory goes. After an earlier disable the pointer is empty and nothing happens.
NavMeshAgent::~NavMeshAgent() {
    if (NavigationService* s = service()) s->leave(*this);
}

NavigationService* NavMeshAgent::service() const {
    // The engine may have replaced or dropped the service; then there is nothing to leave.
    return service_.lock().get();
}

void NavMeshAgent::onEnable() {
    // Asks the engine, because service_ is empty until join() sets it.
    NavigationService* s = engine().service<NavigationService>();
    if (!s) {
        log().warn("NavMeshAgent on '{}': the engine has no NavigationService; it stays put",
                   name());
        return;
    }
    s->join(*this);
}

void NavMeshAgent::onDisable() {
    // Leaving keeps hasPath_ and the destination, which is what lets the next join take up the
    // walk again.
    if (NavigationService* s = service()) s->leave(*this);
}

bool NavMeshAgent::setDestination(const Vec3& target) {
    NavigationService* s = service();
    return s && s->setDestination(*this, target);
}

bool NavMeshAgent::pathPending() const {
    const NavigationService* s = service();
    const dtCrowdAgent* a = s ? s->crowdAgent(*this) : nullptr;
    if (!a || !hasPath_ || stopped_) return false;
    return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    const NavigationService* s = service();
    if (s && hasPath_) return s->remainingDistance(*this);
    return glm::distance(transform().position(), destination_);
}

void NavMeshAgent::resetPath() {
    // Cleared even outside the crowd, so that a later join does not resume the old walk.
    hasDestination_ = false;
    hasPath_ = false;
    if (NavigationService* s = service()) s->resetPath(*this);
}

void NavMeshAgent::setStopped(bool stopped) {
    if (stopped_ == stopped) return;
    // Must be set before requestMove(), which reads it and would halt the agent again.
    stopped_ = stopped;
    NavigationService* s = service();
    if (!s) return;
    if (stopped)
        s->stopMoving(*this);
    else if (hasPath_)
        s->requestMove(*this);
}

bool NavMeshAgent::warp(const Vec3& position) {
    if (NavigationService* s = service(); s && member_ >= 0) return s->warp(*this, position);
    transform().setPosition(position);
    const NavigationService* s = engine().service<NavigationService>();
    if (!s || !s->hasNavMesh()) return false;
    // Searches as far as a join would, so the answer tells whether the agent will find the mesh
    // there.
    const Vec3 e = s->navMesh()->searchExtents();
    return s->navMesh()->samplePosition(position, e.x, e.y).has_value();
}

Vec3 NavMeshAgent::velocity() const {
    const NavigationService* s = service();
    const dtCrowdAgent* a = s ? s->crowdAgent(*this) : nullptr;
    return a ? Vec3(a->vel[0], a->vel[1], a->vel[2]) : Vec3(0.0f);
}

void NavMeshAgent::setUpdateInterval(int steps) {
    // The service divides by this number and uses it as a bit position, so 0 becomes 1 and 20
    // becomes 8.
    updateInterval_ = std::clamp(steps, 1, kMaxUpdateInterval);
}

void NavMeshAgent::setSpeed(float v) {
    speed_ = nonNegative(v);
    // On a walk a lower speed caps the agent at once; a higher one takes hold when the next step
    // recomputes the braking cap.
    if (NavigationService* s = service()) s->applyParams(*this);
}

void NavMeshAgent::setAcceleration(float v) {
    acceleration_ = nonNegative(v);
    if (NavigationService* s = service()) s->applyParams(*this);
}

void NavMeshAgent::setAngularSpeed(float v) {
    angularSpeed_ = nonNegative(v);
}

void NavMeshAgent::setStoppingDistance(float v) {
    stoppingDistance_ = nonNegative(v);
}

void NavMeshAgent::setRadius(float v) {
    radius_ = std::max(0.05f, nonNegative(v));
    if (NavigationService* s = service()) s->applyParams(*this);
}

void NavMeshAgent::setHeight(float v) {
    height_ = std::max(0.1f, nonNegative(v));
    if (NavigationService* s = service()) s->applyParams(*this);
}

const CallTable& NavMeshAgent::callTable() const {
    using A = NavMeshAgent;
    // Built on the first call and shared by all agents. Values set through it pass the same limits
    // as direct calls.
    static const CallTable table =
        CallTable::of<A>(Behaviour::callTable(), {},
                         {{"speed", &A::speed, &A::setSpeed},
                          {"acceleration", &A::acceleration, &A::setAcceleration},
                          {"angularSpeed", &A::angularSpeed, &A::setAngularSpeed},
                          {"stoppingDistance", &A::stoppingDistance, &A::setStoppingDistance},
                          {"radius", &A::radius, &A::setRadius},
                          {"height", &A::height, &A::setHeight},
                          {"updateRotation", &A::updateRotation, &A::setUpdateRotation}});
    return table;
}

}  // namespace engine
