/*
 * Supplies the steps from which props build their breaking and removal. A collision handler
 * filters contacts by tag and striker, then gives the prop a body, pushes it, awards points and
 * plays a cue. A later ground contact queues removeRigidbody, which each kind ends in vanish or
 * settle. The live body carries the state: the push and the landing check do nothing without one,
 * so it has to be added first.
 */
#include "game/world/city/prop.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/state/level_state.hpp"
#include "game/world/city/level_cues.hpp"
#include "game/world/city/score_popups.hpp"

namespace game {

engine::Rigidbody* Prop::rigidbody() const {
    engine::Rigidbody* rb = getComponent<engine::Rigidbody>();
    // One marked for removal this frame no longer counts.
    return rb && !rb->isMarkedForDestroy() ? rb : nullptr;
}

engine::Rigidbody& Prop::giveRigidbody(bool kinematic) {
    engine::Rigidbody* rb = rigidbody();
    if (!rb) rb = &gameObject().addComponent<engine::Rigidbody>();
    rb->setIsKinematic(kinematic);
    return *rb;
}

void Prop::push(float forward, float up) {
    engine::Rigidbody* rb = rigidbody();
    if (!rb) return;
    const engine::Transform& t = transform();
    rb->addForce(t.forward() * forward + t.up() * up, engine::ForceMode::Force);
}

bool Prop::firstTouchThisStep(const engine::Collision& c) {
    const std::uint64_t step = engine().fixedStepCount();
    // The rigid body stands for the striker, so two of its colliders touching in step 100 give
    // true, then false; step 101 gives true again. A striker without a body is known by its
    // object.
    const void* striker = c.rigidbody ? static_cast<const void*>(c.rigidbody)
                                      : static_cast<const void*>(c.gameObject);
    if (step == lastStep_ && striker == lastStriker_) return false;
    lastStep_ = step;
    lastStriker_ = striker;
    return true;
}

void Prop::award(float points, bool onlyWhileMoving) {
    LevelState& level = levelState(*this);
    // Points held back here are dropped, not saved for later, and no pop-up appears.
    if (onlyWhileMoving && !level.creatureMoving) return;
    level.scored(points);
    if (ScorePopups* popups = scorePopups(engine())) popups->showFloatingText(points);
}

void Prop::scheduleRemovalOnLanding(const engine::Collision& c) {
    if (hasTag(c, "Ground") && rigidbody()) invoke("removeRigidbody", kRemovalDelay);
}

void Prop::vanish() {
    gameObject().setActive(false);
}

void Prop::settle() {
    // The body may outlast this call, but rigidbody() skips one marked for removal, so the prop
    // counts as standing at once.
    if (engine::Rigidbody* rb = rigidbody()) engine().destroy(*rb);
    cancelInvoke("removeRigidbody");
}

bool Prop::hasTag(const engine::Collision& c, std::string_view tag) {
    return c.gameObject && c.gameObject->compareTag(tag);
}

void Prop::playSource(Source LevelSounds::*source) const {
    if (LevelSounds* audio = levelSounds(engine()))
        audio->playAt(audio->*source, transform().position());
}

const engine::CallTable& Prop::callTable() const {
    // The entry points to a virtual method, so the delayed call runs the override of the prop's
    // own kind.
    static const engine::CallTable table = engine::CallTable::of<Prop>(
        Behaviour::callTable(), {{"removeRigidbody", &Prop::removeRigidbody}});
    return table;
}

}  // namespace game
