/*
 * Builds the creatures' animator state machines and hands out one shared, constant table for each
 * walking speed. A request goes through a cache that builds the table on first use and returns the
 * same pointer afterwards, so a pointer stands for its speed. Scene names depend on this: a name
 * is made by finding the pointer in the cache, and is read back by parsing its number and asking
 * the cache again. One mutex guards the map in both directions.
 */
#include "content/creatures/creature_animator.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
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
    // These four transitions name no source state, so they are not tied to one state as the later
    // ones are.
    when("", "dead", {AnimatorCondition::trigger("Dead")});
    when("", "attack", {AnimatorCondition::trigger("Attack")});
    when("", "attack1", {AnimatorCondition::trigger("Attack1")});
    when("", "attack2", {AnimatorCondition::trigger("Attack2")});
    // The attack states do not loop, and their way back has no condition, just the exit time at
    // the end of the clip. An attack begun in the air therefore passes through GroundMovment
    // before a false OnGround leads on to Airborne. No transition names "dead" as its source.
    for (const char* a : {"attack", "attack1", "attack2"}) when(a, "GroundMovment", {}, 1.0f);
    when("GroundMovment", "Airborne", {AnimatorCondition::isFalse("OnGround")});
    when("Airborne", "GroundMovment", {AnimatorCondition::isTrue("OnGround")});
    when("GroundMovment", "breath fire", {AnimatorCondition::isTrue("Fire")});
    when("breath fire", "GroundMovment", {AnimatorCondition::isFalse("Fire")});
    // The flying breath is entered from Airborne alone; losing the ground during "breath fire"
    // does not switch to it.
    when("Airborne", "fly breath fire", {AnimatorCondition::isTrue("Fire")});
    when("fly breath fire", "Airborne", {AnimatorCondition::isFalse("Fire")});
    return c;
}

std::mutex& tablesMutex() {
    static std::mutex m;
    return m;
}

std::map<float, std::shared_ptr<const engine::AnimatorController>>& tables() {
    static std::map<float, std::shared_ptr<const engine::AnimatorController>> t;
    return t;
}

constexpr std::string_view kNamePrefix = "CreatureAnimator:";

}  // namespace

std::shared_ptr<const engine::AnimatorController> creatureAnimator(float walkSpeed) {
    const std::lock_guard lock(tablesMutex());
    // A speed not seen before inserts an empty pointer, which the next line fills. The lock is
    // held during the build, so two threads asking for the same speed cannot build it twice.
    auto& slot = tables()[walkSpeed];
    if (!slot) slot = std::make_shared<const engine::AnimatorController>(build(walkSpeed));
    return slot;
}

std::shared_ptr<const engine::AnimatorController> creatureAnimatorNamed(std::string_view name) {
    if (!name.starts_with(kNamePrefix)) return nullptr;
    const std::string number(name.substr(kNamePrefix.size()));
    char* end = nullptr;
    // The whole remainder must be a number: "CreatureAnimator:6" gives 6, while
    // "CreatureAnimator:6x" stops before the x and gives null. strtof also accepts "inf" and
    // "nan", which is why the finite check is needed.
    const float speed = std::strtof(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(speed) ||
        speed <= 0.0f || speed > 1000.0f)
        return nullptr;
    // The mutex is not recursive and creatureAnimator takes it, so it must not be held here.
    return creatureAnimator(speed);
}

std::string creatureAnimatorName(const engine::AnimatorController* table) {
    const std::lock_guard lock(tablesMutex());
    // The format gives the shortest text that parses back to the same float (6.0 becomes "6"), so
    // a name leads back to the same map key.
    for (const auto& [speed, t] : tables())
        if (t.get() == table) return std::string(kNamePrefix) + fmt::format("{}", speed);
    return {};
}

}  // namespace content
