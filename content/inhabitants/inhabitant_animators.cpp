/*
 * Defines the animator tables of walkers, ragdolls and enemies and hands each out as one shared,
 * read-only object. A table is built by shared() on first request and kept, so its users all hold
 * the same pointer. The name lookups rest on this: one goes from name to table, the other finds
 * the name by comparing addresses.
 */
#include "content/inhabitants/inhabitant_animators.hpp"

namespace content::inhabitants {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;

// The one bool drives both transitions, so a walker keeps running until Run is cleared.
AnimatorController walker() {
    AnimatorController c;
    c.addBool("Run");
    c.addState(AnimatorState{.name = "Walk", .length = 1.0f, .loop = true});
    c.addState(AnimatorState{.name = "Run", .length = 0.6f, .loop = true});
    c.addTransition(
        {.from = "Walk", .to = "Run", .conditions = {AnimatorCondition::isTrue("Run")}});
    c.addTransition(
        {.from = "Run", .to = "Walk", .conditions = {AnimatorCondition::isFalse("Run")}});
    return c;
}

AnimatorController ragdoll() {
    AnimatorController c;
    c.addTrigger("GetUpFromBack").addTrigger("GetUpFromBelly");
    c.addState(AnimatorState{.name = "Stand", .length = 1.0f, .loop = true});
    c.addState(AnimatorState{.name = "GetUpFromBack", .length = 1.2f});
    c.addState(AnimatorState{.name = "GetUpFromBelly", .length = 1.2f});
    // State and trigger share one string, so they must be renamed together.
    for (const char* t : {"GetUpFromBack", "GetUpFromBelly"}) {
        c.addTransition({.to = t, .conditions = {AnimatorCondition::trigger(t)}});
        // Leaves on exit time with no condition, so nobody has to end the get-up.
        c.addTransition(AnimatorTransition{.from = t, .to = "Stand", .exitTime = 1.0f});
    }
    return c;
}

// No transition leads into Attack3 or Idle, so code has to start them by name. Attack3 returns to
// Walk by itself, while Idle has no way out in this table.
AnimatorController enemy() {
    AnimatorController c;
    c.addState(AnimatorState{.name = "Walk", .length = 1.0f, .loop = true});
    c.addState(AnimatorState{.name = "Attack3", .length = 1.0f});
    c.addState(AnimatorState{.name = "Idle", .length = 2.0f, .loop = true});
    c.defaultState = "Walk";
    c.addTransition(AnimatorTransition{.from = "Attack3", .to = "Walk", .exitTime = 1.0f});
    return c;
}

// The builder is a template argument so that each one gets its own static. As an ordinary
// parameter it would leave a single static, and the first table built would be returned for all
// three.
template <AnimatorController (*Build)()>
std::shared_ptr<const AnimatorController> shared() {
    static const auto c = std::make_shared<const AnimatorController>(Build());
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> walkerAnimator() {
    return shared<walker>();
}
std::shared_ptr<const engine::AnimatorController> ragdollAnimator() {
    return shared<ragdoll>();
}
std::shared_ptr<const engine::AnimatorController> enemyAnimator() {
    return shared<enemy>();
}

namespace {
// Holds functions rather than tables, so the list can be constexpr and nothing is built until
// asked for.
struct NamedTable {
    const char* name;
    std::shared_ptr<const engine::AnimatorController> (*table)();
};
constexpr NamedTable kNamedTables[] = {{"WalkerAnimator", &walkerAnimator},
                                       {"RagdollAnimator", &ragdollAnimator},
                                       {"EnemyAnimator", &enemyAnimator}};
}  // namespace

std::shared_ptr<const engine::AnimatorController> inhabitantAnimatorNamed(std::string_view name) {
    for (const NamedTable& t : kNamedTables)
        if (name == t.name) return t.table();
    return nullptr;
}

// Compares addresses, not contents: a copy of the walker table gets "", and so does null.
std::string inhabitantAnimatorName(const engine::AnimatorController* table) {
    for (const NamedTable& t : kNamedTables)
        if (table && table == t.table().get()) return t.name;
    return "";
}

}  // namespace content::inhabitants
