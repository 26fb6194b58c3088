/*
 * Builds the table of states that drives a creature's animation and hands out one shared copy per
 * walking speed. build declares the parameters, then the states, then the transitions, which refer
 * to both by name, so the spelling of a name has to be the same everywhere. creatureAnimator keeps
 * the finished tables and calls build only for a speed it has not seen.
 */
#include "content/creatures/creature_animator.hpp"

#include <map>
#include <mutex>

namespace content {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::AnimatorTransition;

engine::AnimatorController build(float walkSpeed) {
    engine::AnimatorController c;
    c.addFloat("Forward").addFloat("Turn").addFloat("Jump");
    // Starts true, so a new creature does not go to Airborne before anything has written the
    // parameter.
    c.addBool("Fire").addBool("OnGround", true);
    c.addTrigger("Attack").addTrigger("Attack1").addTrigger("Attack2").addTrigger("Dead");

    c.addState(AnimatorState{.name = "GroundMovment",
                             .length = 1.0f,
                             .loop = true,
                             .rootMotionSpeed = walkSpeed,
                             .rootMotionParameter = "Forward"});
    c.addState(AnimatorState{.name = "Airborne", .length = 0.8f, .loop = true});
    c.addState(AnimatorState{.name = "breath fire", .length = 1.5f, .loop = true});
    c.addState(AnimatorState{.name = "fly breath fire", .length = 1.5f, .loop = true});
    c.addState(AnimatorState{.name = "attack", .length = 0.6f});
    c.addState(AnimatorState{.name = "attack1", .length = 0.6f});
    c.addState(AnimatorState{.name = "attack2", .length = 0.8f});
    c.addState(AnimatorState{.name = "dead", .length = 1.2f});
    c.defaultState = "GroundMovment";

    auto when = [&](std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                    std::optional<float> exitTime = std::nullopt) {
        c.addTransition(AnimatorTransition{.from = std::move(from),
                                           .to = std::move(to),
                                           .conditions = std::move(conditions),
                                           .exitTime = exitTime});
    };
    when("", "dead", {AnimatorCondition::trigger("Dead")});
    when("", "attack", {AnimatorCondition::trigger("Attack")});
    when("", "attack1", {AnimatorCondition::trigger("Attack1")});
    when("", "attack2", {AnimatorCondition::trigger("Attack2")});
    // With no condition, the exit time alone ends an attack. One made in the air also returns to
    // GroundMovment, and goes on to Airborne because OnGround is false.
    for (const char* a : {"attack", "attack1", "attack2"}) when(a, "GroundMovment", {}, 1.0f);
    when("GroundMovment", "Airborne", {AnimatorCondition::isFalse("OnGround")});
    when("Airborne", "GroundMovment", {AnimatorCondition::isTrue("OnGround")});
    // The two fire states are not joined to each other. Leaving the ground does not end "breath
    // fire"; once Fire is false the path leads through GroundMovment to Airborne.
    when("GroundMovment", "breath fire", {AnimatorCondition::isTrue("Fire")});
    when("breath fire", "GroundMovment", {AnimatorCondition::isFalse("Fire")});
    when("Airborne", "fly breath fire", {AnimatorCondition::isTrue("Fire")});
    when("fly breath fire", "Airborne", {AnimatorCondition::isFalse("Fire")});
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> creatureAnimator(float walkSpeed) {
    static std::mutex mutex;
    static std::map<float, std::shared_ptr<const engine::AnimatorController>> tables;
    const std::lock_guard lock(mutex);
    // The key is the exact float, and a new key starts as a null slot. It is filled while the lock
    // is held, so two threads cannot build the same table twice.
    auto& slot = tables[walkSpeed];
    if (!slot) slot = std::make_shared<const engine::AnimatorController>(build(walkSpeed));
    return slot;
}

}  // namespace content
