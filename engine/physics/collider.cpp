/*
 * Links a collider to the PhysicsWorld service while it is enabled and passes its changes on.
 * onEnable sets world_ and onDisable clears it, so a setter called outside that span only stores
 * its value, which the next shape built will use.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/internal/world_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

Collider::~Collider() {
    // Normally unlinked by onDisable; this covers a world that outlived the usual order.
    if (world_) world_->state(PhysicsKey()).colliderGone(*this);
}

void Collider::setCenter(const Vec3& c) {
    center_ = c;
    changed();
}

void Collider::setIsTrigger(bool on) {
    // Setting the same value again must not cost a rebuild.
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    changed();
}

void Collider::changed() {
    if (world_) world_->state(PhysicsKey()).colliderChanged(*this);
}

// Searches this object first and then its parents, so a disabled Rigidbody is passed over in
// favour of a live one higher up.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::onEnable() {
    world_ = engine().service<PhysicsWorld>();
    if (world_)
        world_->state(PhysicsKey()).colliderEnabled(*this);
    else
        log().error("collider '{}' finds no PhysicsWorld; add it at start-up", name());
}

void Collider::onDisable() {
    if (!world_) return;
    world_->state(PhysicsKey()).colliderDisabled(*this);
    world_ = nullptr;
}

// Asks the engine for the world again, since onDisable has normally cleared world_ by now.
void Collider::onDestroy() {
    // Pairs it still has (it may have left the world just before) end now.
    if (auto* w = engine().service<PhysicsWorld>()) w->state(PhysicsKey()).colliderDestroyed(*this);
}

Transform& RaycastHit::transform() const {
    return collider->transform();
}

const CallTable& Collider::callTable() const {
    static const CallTable table =
        CallTable::of<Collider>(Behaviour::callTable(), {},
                                {{"center", &Collider::center, &Collider::setCenter},
                                 {"isTrigger", &Collider::isTrigger, &Collider::setIsTrigger}});
    return table;
}

}  // namespace engine
