/*
 * Turns a hit into a short push on the spine body, and lets one ragdoll be used for fall after
 * fall. do_Ragdoll stores the force and its end time, and fixedUpdate applies that force on each
 * physics step until the time is reached. fallAt puts the bones back in their pose, places and
 * shows the body, then lets it fall; clear, scheduled by name, ends that round.
 */
#include "game/world/inhabitants/ragdoll_throw.hpp"

#include "engine/core/call_table.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/world/inhabitants/ragdoll_helper.hpp"

namespace game {

namespace {

constexpr float kImpactSeconds = 0.25f;
constexpr float kNormalAfterSeconds = 8.0f;

}  // namespace

void RagdollThrow::do_Ragdoll(Transform* getdirection, float impactforce) {
    if (auto* helper = getComponent<RagdollHelper>()) helper->setRagdolled(true);
    impactTarget = spineobj;
    engine::log().debug("what: {}", spineobj ? spineobj->gameObject().name() : "none");
    // Without a direction the force is zero and the ragdoll just falls.
    impact = getdirection ? getdirection->forward() * impactforce : engine::Vec3(0.0f);
    impactEndTime = engine().time() + kImpactSeconds;
    invoke("getnormal", kNormalAfterSeconds);
}

void RagdollThrow::gettingDestroy() {
    invoke("getnormal", kNormalAfterSeconds);
}

void RagdollThrow::fallAt(const Transform& where, Transform* striker, float force) {
    // A clear still pending from the last fall would hide this one too early.
    cancelInvoke("clear");
    if (auto* helper = getComponent<RagdollHelper>()) helper->resetPose();
    transform().setPositionAndRotation(where.position(), where.rotation());
    gameObject().setActive(true);
    if (auto* helper = getComponent<RagdollHelper>()) helper->setRagdolled(true);
    if (striker) do_Ragdoll(striker, force);
    if (clearAfter > 0.0f) invoke("clear", clearAfter);
}

void RagdollThrow::clear() {
    if (auto* helper = getComponent<RagdollHelper>()) helper->setRagdolled(false);
    gameObject().setActive(false);
}

void RagdollThrow::fixedUpdate() {
    if (engine().time() >= impactEndTime) return;
    if (engine::Rigidbody* body = impactTarget.get()) body->addForce(impact);
}

const engine::CallTable& RagdollThrow::callTable() const {
    using S = RagdollThrow;
    // The names must match the texts given to invoke.
    static const engine::CallTable table = engine::CallTable::of<S>(
        Behaviour::callTable(), {{"getnormal", &S::getnormal}, {"clear", &S::clear}});
    return table;
}

}  // namespace game
