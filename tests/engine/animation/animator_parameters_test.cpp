/*
 * Checks an animator's named parameters: their defaults, damped floats, triggers, wrong names and
 * types, and the validation of the table that declares them. creatureTable() describes a small
 * machine of ground, attack and air states, and AnimationRig puts animators using it into a
 * running engine. A test sets parameters, runs frames so that transitions can be taken, and then
 * reads the state name. The validation test needs no engine: it fills a controller with mistakes
 * and searches the texts that validate() returns.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "animation_rig.hpp"
#include "engine/core/log.hpp"

namespace engine::test {
namespace {

// GroundMovment is added first and is the state an animator starts in. Airborne leads only back to
// the ground, so an attack called for in the air needs two transitions: landing, then attacking.
std::shared_ptr<AnimatorController> creatureTable() {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat("Forward").addFloat("Turn", 0.5f).addBool("OnGround", true).addTrigger("Attack");
    c->addState({.name = "GroundMovment", .length = 1.0f, .loop = true});
    c->addState({.name = "Attack", .length = 0.5f});
    c->addState({.name = "Airborne", .length = 1.0f, .loop = true});
    // The attack is only taken on the ground; a trigger fired in the air waits for landing.
    c->addTransition({.from = "GroundMovment",
                      .to = "Attack",
                      .conditions = {AnimatorCondition::trigger("Attack")}});
    // Exit time is a fraction of the clip, so 1.0 is the end of the 0.5 s attack, 30 frames at
    // 1/60 s. Without conditions, reaching it is enough to leave.
    c->addTransition({.from = "Attack", .to = "GroundMovment", .exitTime = 1.0f});
    c->addTransition({.from = "GroundMovment",
                      .to = "Airborne",
                      .conditions = {AnimatorCondition::isFalse("OnGround")}});
    c->addTransition({.from = "Airborne",
                      .to = "GroundMovment",
                      .conditions = {AnimatorCondition::isTrue("OnGround")}});
    return c;
}

TEST(AnimatorParameters, StartAtTheTablesDefaults) {
    AnimationRig rig;
    Animator& a = rig.animator(creatureTable());
    EXPECT_EQ(a.getFloat("Forward"), 0.0f);
    EXPECT_EQ(a.getFloat("Turn"), 0.5f);
    EXPECT_TRUE(a.getBool("OnGround"));
    // A trigger is read with getBool, and is false until something sets it.
    EXPECT_FALSE(a.getBool("Attack"));
    EXPECT_EQ(a.currentStateName(), "GroundMovment");
    EXPECT_TRUE(a.hasParameter("Turn"));
    // Parameter names are case sensitive.
    EXPECT_FALSE(a.hasParameter("turn"));
}

TEST(AnimatorParameters, DampingFollowsItsClosedForm) {
    // v += (target - v) * dt / (dampTime + dt) each frame, so after n frames of constant dt
    // v = target + (v0 - target) * (dampTime / (dampTime + dt))^n.
    struct Case {
        float dampTime, dt, start, target;
        int frames;
    };
    const Case cases[] = {{0.1f, 1.0f / 60.0f, 0.0f, 1.0f, 1},
                          {0.1f, 1.0f / 60.0f, 0.0f, 1.0f, 30},
                          {0.1f, 0.02f, 1.0f, -1.0f, 10},
                          {0.5f, 1.0f / 30.0f, 2.0f, 0.0f, 45},
                          {0.0f, 1.0f / 60.0f, 0.0f, 0.7f, 1}};
    AnimationRig rig;
    Animator& a = rig.animator(creatureTable());
    for (const Case& k : cases) {
        // The form without damping sets the value at once, which clears what the previous case
        // left on the shared animator.
        a.setFloat("Forward", k.start);
        for (int i = 0; i < k.frames; ++i) a.setFloat("Forward", k.target, k.dampTime, k.dt);
        // For a damp time of 0.1 and dt of 1/60 the ratio is about 0.857, so one frame from 0
        // towards 1 gives 0.143 and thirty give about 0.990. A damp time of 0 makes the ratio 0,
        // and the value lands on its target in one call.
        const double ratio = k.dampTime / (static_cast<double>(k.dampTime) + k.dt);
        const double expected = k.target + (k.start - k.target) * std::pow(ratio, k.frames);
        EXPECT_NEAR(a.getFloat("Forward"), expected, 1e-5)
            << "damp " << k.dampTime << " dt " << k.dt << " frames " << k.frames;
    }
    // A frame of no time leaves the value where it is.
    a.setFloat("Forward", 0.25f);
    // With dt 0 the step is (1 - 0.25) * 0 / 0.1 = 0, so the value can be compared exactly.
    a.setFloat("Forward", 1.0f, 0.1f, 0.0f);
    EXPECT_EQ(a.getFloat("Forward"), 0.25f);
}

TEST(AnimatorParameters, TriggerWaitsForItsTransitionAndIsConsumedOnce) {
    AnimationRig rig;
    Animator& a = rig.animator(creatureTable());
    // OnGround starts true, so the creature has to be put in the air before the trigger is set.
    a.setBool("OnGround", false);
    rig.run(1);
    ASSERT_EQ(a.currentStateName(), "Airborne");

    a.setTrigger("Attack");
    rig.run(30);
    EXPECT_EQ(a.currentStateName(), "Airborne") << "no transition from the air tests the trigger";
    EXPECT_TRUE(a.getBool("Attack")) << "so it stays set";

    a.setBool("OnGround", true);
    // Landing and attacking take a frame each: the trigger is already set, yet the landing frame
    // ends in GroundMovment and only the next one enters Attack.
    rig.run(1);
    EXPECT_EQ(a.currentStateName(), "GroundMovment");
    rig.run(1);
    EXPECT_EQ(a.currentStateName(), "Attack");
    EXPECT_FALSE(a.getBool("Attack")) << "the transition that fired cleared it";

    // Back on the ground after the clip, with nothing left to start a second attack.
    rig.run(40);
    // The attack lasts 30 frames, so 40 are enough to play it and return. A trigger still set
    // would start another during the frames that follow.
    EXPECT_EQ(a.currentStateName(), "GroundMovment");
    rig.run(60);
    EXPECT_EQ(a.currentStateName(), "GroundMovment");

    // resetTrigger withdraws a trigger that nothing consumed yet.
    a.setBool("OnGround", false);
    rig.run(1);
    a.setTrigger("Attack");
    a.resetTrigger("Attack");
    a.setBool("OnGround", true);
    // One frame lands and the second would take the attack, so by the third a trigger that
    // survived the reset would show as the Attack state.
    rig.run(3);
    EXPECT_EQ(a.currentStateName(), "GroundMovment");
}

TEST(AnimatorParameters, UnknownNamesAreLoggedOncePerAnimatorAndIgnored) {
    LogCapture log;
    AnimationRig rig;
    Animator& a = rig.animator(creatureTable(), "dino");
    // Both animators ask for the same missing parameter, which shows that the log limit is kept
    // per animator and not per name.
    Animator& b = rig.animator(creatureTable(), "gorilla");
    for (int i = 0; i < 3; ++i) {
        a.setFloat("Speed", 1.0f);
        // Plain set, damped set and get all miss 'Speed'. Over three rounds that is nine misses,
        // and still one log line for 'dino'.
        a.setFloat("Speed", 1.0f, 0.1f, kFrame);
        EXPECT_EQ(a.getFloat("Speed"), 0.0f);
        a.setTrigger("Attack9");
        a.play("Fly");
        // A call of the wrong type is dropped, so Forward is still 0 at the end.
        a.setBool("Forward", true);  // a float, not a bool
    }
    b.setFloat("Speed", 1.0f);
    EXPECT_EQ(log.count("'dino' has no parameter 'Speed'"), 1);
    EXPECT_EQ(log.count("'dino' has no parameter 'Attack9'"), 1);
    EXPECT_EQ(log.count("'dino' has no state 'Fly'"), 1);
    EXPECT_EQ(log.count("'Forward' is a float, not a bool"), 1);
    EXPECT_EQ(log.count("'gorilla' has no parameter 'Speed'"), 1);
    EXPECT_EQ(a.currentStateName(), "GroundMovment");
    EXPECT_EQ(a.getFloat("Forward"), 0.0f);
}

TEST(AnimatorParameters, ControllerMistakesAreFound) {
    AnimatorController c;
    // Adding the same name twice is accepted here; the builder calls take mistakes without
    // complaint and validate() reports them afterwards.
    c.addFloat("Forward").addBool("Fire").addTrigger("Attack").addFloat("Forward");
    c.addState({.name = "Idle", .length = 1.0f, .loop = true, .rootMotionParameter = "Fire"});
    c.addState({.name = "Run", .length = 0.0f});
    c.addTransition({.from = "Idle", .to = "Jump", .exitTime = 0.5f});
    c.addTransition({.from = "Idle", .to = "Run"});
    c.addTransition({.to = "Run", .conditions = {AnimatorCondition::greater("Fire", 0.5f)}});
    c.addTransition({.to = "Run", .conditions = {AnimatorCondition::trigger("Fire")}});
    c.addTransition({.to = "Run", .conditions = {AnimatorCondition::isTrue("Dead")}});
    const auto problems = c.validate();
    // Searches for a fragment, so the tests do not depend on the full wording or the order of the
    // problems.
    const auto has = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("parameter 'Forward' twice"));
    EXPECT_TRUE(has("'Idle' scales its root motion by 'Fire'"));
    EXPECT_TRUE(has("'Run' has no positive length"));
    EXPECT_TRUE(has("'Idle' -> 'Jump' goes to a state that is not there"));
    EXPECT_TRUE(has("'Idle' -> 'Run' has neither conditions nor an exit time"));
    EXPECT_TRUE(has("tests 'Fire' the wrong way"));
    EXPECT_TRUE(has("tests 'Dead', which is not there"));
    // Seven texts are looked for but eight problems exist, because 'Fire', a bool, is tested the
    // wrong way twice: once as a number and once as a trigger.
    EXPECT_EQ(problems.size(), 8u);
    EXPECT_TRUE(creatureTable()->validate().empty());
}

}  // namespace
}  // namespace engine::test
