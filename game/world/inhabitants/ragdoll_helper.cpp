/*
 * Moves a character between its animated pose, free physics and a timed blend back. awake must run
 * first, since it records the pose that both the blend and resetPose aim for. setRagdolled starts
 * the physics or, when switched off, holds the fallen pose and starts the clock; lateUpdate then
 * carries the bones home and ends the blend. resetPose skips the blend and goes straight to the
 * recorded pose.
 */
#include "game/world/inhabitants/ragdoll_helper.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

namespace {

// Depth first, a parent before its children, and without the root itself. setRagdolled relies on
// this order: placing a parent moves its children, which are then placed in their turn.
void gather(Transform& t, std::vector<RagdollHelper::BodyPart>& out) {
    for (Transform* child : t.children()) {
        out.push_back({child, child->localPosition(), child->localRotation(),
                       child->localPosition(), child->localRotation()});
        gather(*child, out);
    }
}

}  // namespace

void RagdollHelper::awake() {
    bodyParts.clear();
    gather(transform(), bodyParts);
}

Transform* RagdollHelper::hipsTransform() const {
    if (engine::GameObject* h = hips.get()) return &h->transform();
    return transform().childCount() > 0 ? transform().getChild(0) : nullptr;
}

void RagdollHelper::setBodiesSimulated(bool simulated) {
    for (engine::Rigidbody* body : gameObject().getComponentsInChildren<engine::Rigidbody>(true)) {
        body->setIsKinematic(!simulated);
        if (simulated) {
            // From rest: a body thrown before must not keep its old flight.
            body->setVelocity(engine::Vec3(0.0f));
            body->setAngularVelocity(engine::Vec3(0.0f));
        }
    }
}

void RagdollHelper::setRagdolled(bool on) {
    // Switching off during the blend returns here, so it can't restart the clock; switching on
    // then goes back to physics.
    if (on == ragdolled()) return;
    auto* animator = getComponent<engine::Animator>();
    if (on) {
        setBodiesSimulated(true);
        if (animator) animator->setEnabled(false);
        state = RagdollState::ragdolled;
        return;
    }
    setBodiesSimulated(false);
    // The root comes to where the hips lie, so the body gets up where it fell.
    Transform* h = hipsTransform();
    // World poses are taken before the root moves, because the move carries the bones with it.
    std::vector<std::pair<engine::Vec3, engine::Quat>> world;
    world.reserve(bodyParts.size());
    for (const BodyPart& p : bodyParts)
        world.emplace_back(p.transform->position(), p.transform->rotation());
    if (h) {
        // Just x and z follow the hips; the root keeps its own height.
        const engine::Vec3 at = h->position();
        transform().setPosition({at.x, transform().position().y, at.z});
    }
    for (std::size_t i = 0; i < bodyParts.size(); ++i) {
        bodyParts[i].transform->setPositionAndRotation(world[i].first, world[i].second);
        bodyParts[i].storedPosition = bodyParts[i].transform->localPosition();
        bodyParts[i].storedRotation = bodyParts[i].transform->localRotation();
    }
    if (animator) {
        animator->setEnabled(true);
        // Without hips the body counts as lying on its belly.
        const bool onBack = h && glm::dot(h->forward(), engine::Vec3(0, 1, 0)) > 0.0f;
        animator->setTrigger(onBack ? "GetUpFromBack" : "GetUpFromBelly");
    }
    blendStart_ = engine().time();
    state = RagdollState::blendToAnim;
}

void RagdollHelper::resetPose() {
    if (ragdolled()) setBodiesSimulated(false);
    for (BodyPart& p : bodyParts) {
        p.transform->setLocalPosition(p.animatedPosition);
        p.transform->setLocalRotation(p.animatedRotation);
    }
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(true);
    state = RagdollState::animated;
}

void RagdollHelper::lateUpdate() {
    if (state != RagdollState::blendToAnim) return;
    // With 0.5 s of blend, 0.125 s after the start gives t = 0.25, a quarter of the way; a blend
    // time of 0 finishes in the first call.
    const float t =
        ragdollToMecanimBlendTime > 0.0f
            ? std::clamp((engine().time() - blendStart_) / ragdollToMecanimBlendTime, 0.0f, 1.0f)
            : 1.0f;
    for (BodyPart& p : bodyParts) {
        p.transform->setLocalPosition(glm::mix(p.storedPosition, p.animatedPosition, t));
        p.transform->setLocalRotation(glm::slerp(p.storedRotation, p.animatedRotation, t));
    }
    if (t >= 1.0f) state = RagdollState::animated;
}

}  // namespace game
