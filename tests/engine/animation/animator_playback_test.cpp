/*
 * Steps animators through frames and checks clip time, exit times, clip events and root motion.
 * Time in a state is normalized: 1.0 is one clip length, and a looping state keeps counting beyond
 * it. A test picks a state, speed or parameter, lets rig.run() advance the engine by 1/60 s per
 * frame unless told otherwise, and reads the animator, its object or its rigidbody. The timing
 * tests share clips(), while the event and root motion tests build controllers of their own.
 */
#include <gtest/gtest.h>

#include "animation_rig.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace engine::test {
namespace {

// Two clips of one second: one loops, one holds its last pose; the "Fire" bool leaves the loop
// from three quarters of a loop on.
std::shared_ptr<AnimatorController> clips() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Fire").addFloat("Forward", 1.0f);
    c->addState({.name = "Walk", .length = 1.0f, .loop = true});
    c->addState({.name = "Die", .length = 1.0f});
    c->addState({.name = "breath fire", .length = 2.0f});
    c->addState({.name = "Idle", .length = 1.0f, .loop = true});
    c->addTransition({.from = "Walk",
                      .to = "breath fire",
                      .conditions = {AnimatorCondition::isTrue("Fire")},
                      .exitTime = 0.75f});
    // Half of the two-second clip is one second, after which it leaves for Idle without any
    // condition.
    c->addTransition({.from = "breath fire", .to = "Idle", .exitTime = 0.5f});
    return c;
}

TEST(AnimatorPlayback, LoopingStatesCountLoopsAndOthersHoldAtTheEnd) {
    AnimationRig rig;
    Animator& walk = rig.animator(clips(), "walker");
    Animator& die = rig.animator(clips(), "victim");
    die.play("Die", 0, 0.0f);
    rig.run(150);  // 2.5 s
    EXPECT_EQ(walk.currentStateName(), "Walk");
    // The whole part counts finished loops and the fraction is the place in the current one: 2.5
    // is two loops and a half.
    EXPECT_NEAR(walk.normalizedTime(), 2.5f, 1e-4f);
    EXPECT_EQ(die.currentStateName(), "Die");
    // Exact, because a clip that does not loop is held at 1.0 however long it runs on.
    EXPECT_EQ(die.normalizedTime(), 1.0f);
    EXPECT_TRUE(die.currentStateInfo().isName("Die"));
    EXPECT_FALSE(die.currentStateInfo(0).loop);
}

TEST(AnimatorPlayback, SpeedScalesProgressAndFrozenTimeStopsIt) {
    struct Case {
        float speed, timeScale;
        int frames;
        float expected;
    };
    // The expected value is speed * time scale * frames / 60 for this one-second clip: 2 * 1 * 30
    // / 60 = 1.0. A negative speed gives 0, not -0.5, as time does not run backwards past the
    // start.
    const Case cases[] = {{1.0f, 1.0f, 30, 0.5f},  {2.0f, 1.0f, 30, 1.0f}, {0.5f, 1.0f, 30, 0.25f},
                          {1.0f, 0.5f, 30, 0.25f}, {2.0f, 0.0f, 30, 0.0f}, {-1.0f, 1.0f, 30, 0.0f}};
    for (const Case& k : cases) {
        AnimationRig rig;
        Animator& a = rig.animator(clips());
        a.speed = k.speed;
        rig.engine.setTimeScale(k.timeScale);
        rig.run(k.frames);
        EXPECT_NEAR(a.normalizedTime(), k.expected, 1e-4f)
            << "speed " << k.speed << " time scale " << k.timeScale;
    }
}

TEST(AnimatorPlayback, OnlyActiveEnabledAnimatorsAdvance) {
    AnimationRig rig;
    Animator& off = rig.animator(clips(), "off");
    Animator& hidden = rig.animator(clips(), "hidden");
    Animator& kept = rig.animator(clips(), "kept");
    // Must be set before the object is switched off, since it decides what happens to the state
    // then.
    kept.keepStateOnDisable = true;
    rig.run(30);
    off.setEnabled(false);
    hidden.gameObject().setActive(false);
    kept.gameObject().setActive(false);
    rig.run(30);
    // Disabling the component and deactivating its object both take an animator out of the
    // service's count.
    EXPECT_EQ(rig.service.animatorCount(), 0u);
    EXPECT_NEAR(kept.normalizedTime(), 0.5f, 1e-4f);

    // Coming back starts afresh, unless the animator keeps its state.
    off.setFloat("Forward", 0.2f);
    off.setEnabled(true);
    hidden.gameObject().setActive(true);
    kept.gameObject().setActive(true);
    // Read before any frame runs, so the restart belongs to the enabling itself.
    EXPECT_EQ(off.normalizedTime(), 0.0f);
    EXPECT_EQ(off.getFloat("Forward"), 1.0f);
    EXPECT_EQ(hidden.normalizedTime(), 0.0f);
    EXPECT_NEAR(kept.normalizedTime(), 0.5f, 1e-4f);
    rig.run(6);
    EXPECT_NEAR(hidden.normalizedTime(), 0.1f, 1e-4f);
}

TEST(AnimatorPlayback, ExitTimeHoldsTheTransitionBackUntilItIsReached) {
    AnimationRig rig;
    Animator& a = rig.animator(clips());
    rig.run(78);  // 1.3 loops
    a.setBool("Fire", true);
    // The mark of the second loop is 1.75, which is frame 105. 78 + 26 = 104 frames stop just
    // short of it, and the next one reaches it.
    rig.run(26);  // 1.7333: not yet three quarters into this loop
    EXPECT_EQ(a.currentStateName(), "Walk");
    rig.run(1);  // 1.75
    EXPECT_EQ(a.currentStateName(), "breath fire");
    // The new state starts at exactly 0 in the frame that enters it.
    EXPECT_EQ(a.normalizedTime(), 0.0f);

    // A clip that does not loop leaves at its exit time, here half of its two seconds.
    rig.run(59);
    EXPECT_EQ(a.currentStateName(), "breath fire");
    rig.run(1);
    EXPECT_EQ(a.currentStateName(), "Idle");

    // A long frame that jumps over the exit time into the next loop still takes it.
    Animator& b = rig.animator(clips(), "slow");
    b.setBool("Fire", true);
    b.play("Walk", 0, 0.7f);
    // 0.7 + 0.32 = 1.02, only 0.02 into the new loop. Comparing that fraction with 0.75 would miss
    // the exit, so the whole stretch passed in the frame has to count.
    rig.run(1, 0.32f);
    EXPECT_EQ(b.currentStateName(), "breath fire");
}

TEST(AnimatorPlayback, PlaySwitchesAtOnceAtTheGivenTime) {
    AnimationRig rig;
    Animator& a = rig.animator(clips());
    a.play("breath fire", 0, 0.25f);
    // No frame has run since play(), so the switch does not wait for one.
    EXPECT_EQ(a.currentStateName(), "breath fire");
    EXPECT_EQ(a.normalizedTime(), 0.25f);
    EXPECT_TRUE(a.isName("breath fire"));
    // Layer -1 is accepted like layer 0, and the start time of 3.0 is cut to 1.0.
    a.play("Die", -1, 3.0f);
    EXPECT_EQ(a.normalizedTime(), 1.0f) << "a clip that does not loop stops at its end";
    LogCapture log;
    // A layer other than the first is refused with a log line, and the current state stays.
    a.play("Walk", 1);
    EXPECT_EQ(a.currentStateName(), "Die");
    EXPECT_TRUE(log.contains("layer 0 only"));
}

// Receives animation events by name, like the creature controller's attack methods.
struct Striker : Behaviour {
    int hits = 0;
    int steps = 0;
    // Not owned. The test points it at the animator on the same object before frames run, because
    // Finish() uses it without a check.
    Animator* animator = nullptr;
    void Hit() { ++hits; }
    void Step() { ++steps; }
    void Finish() { animator->play("Die"); }
    // Events carry method names as text, and this table turns them into calls. It is built once,
    // on first use, and takes in the base class's table, so a new event method must be added here
    // to be found.
    const CallTable& callTable() const override {
        static const CallTable table = CallTable::of<Striker>(
            Behaviour::callTable(),
            {{"Hit", &Striker::Hit}, {"Step", &Striker::Step}, {"Finish", &Striker::Finish}});
        return table;
    }
};

TEST(AnimatorPlayback, EventsFireOncePerLoop) {
    auto c = std::make_shared<AnimatorController>();
    // The later mark is listed first on purpose of the check: events need not be sorted by time.
    // Each mark is a fraction of the clip.
    c->addState(
        {.name = "Walk", .length = 0.5f, .loop = true, .events = {{0.5f, "Step"}, {0.0f, "Step"}}});
    c->addState({.name = "Attack", .length = 1.0f, .events = {{0.4f, "Hit"}, {1.0f, "Finish"}}});
    c->addState({.name = "Die", .length = 1.0f, .events = {{0.0f, "Hit"}, {0.5f, "Missing"}}});

    AnimationRig rig;
    Animator& a = rig.animator(c);
    Striker& s = a.gameObject().addComponent<Striker>();
    s.animator = &a;
    rig.run(3);  // entry: the event at 0 of the first loop fires
    EXPECT_EQ(s.steps, 1);
    // 60 frames are one second, or 2.0 loops of half a second. The marks passed are 0, 0.5, 1.0,
    // 1.5 and 2.0, so five steps.
    rig.run(57);  // one second: two loops, two events each, the last one at exactly 2.0
    EXPECT_EQ(s.steps, 5);
    // 13 more frames reach about 2.43, still short of the mark at 2.5.
    rig.run(13);
    EXPECT_EQ(s.steps, 5);
    // 0.3 s is 0.6 of a loop, from 2.43 to 3.03, which passes both 2.5 and 3.0.
    rig.run(1, 0.3f);  // a long frame crossing two event marks fires both
    EXPECT_EQ(s.steps, 7);

    LogCapture log;
    a.play("Attack");
    // Attack hits at 0.4 s and calls Finish at 1 s, which plays Die from inside the event. Die
    // then hits at its start and asks for 'Missing' half a second later, all within these two
    // seconds.
    rig.run(120);
    EXPECT_EQ(s.hits, 2) << "one hit from the attack, one from entering Die at 0";
    EXPECT_EQ(a.currentStateName(), "Die") << "an event handler may switch the state";
    EXPECT_EQ(log.count("no component of the object has that method"), 1);
}

TEST(AnimatorPlayback, RootMotionMovesTheObjectOnlyWhenApplied) {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat("Forward", 1.0f);
    c->addState({.name = "GroundMovment",
                 .length = 1.0f,
                 .loop = true,
                 .rootMotionSpeed = 3.0f,
                 .rootMotionParameter = "Forward"});
    c->addState({.name = "Roar", .length = 0.5f, .rootMotionSpeed = 2.0f});

    AnimationRig rig;
    Animator& a = rig.animator(c);
    Transform& t = a.transform();
    // A turn of 90 degrees about y shows that root motion follows the object's facing and not a
    // world axis.
    t.setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    rig.run(60);
    EXPECT_NEAR(glm::length(t.position()), 0.0f, 1e-6f) << "applyRootMotion is off";
    // The delta covers the last frame only: 3.0 * 1.0 / 60 = 0.05.
    EXPECT_NEAR(a.deltaPosition().x, 3.0f / 60.0f, 1e-5f) << "but the delta is still there";

    a.applyRootMotion = true;
    a.speed = 2.0f;
    a.setFloat("Forward", 0.5f);
    rig.run(60);
    // Speed scales root motion as well as clip time: 3.0 * 2.0 * 0.5 over one second is 3.0.
    EXPECT_NEAR(t.position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(t.position().z, 0.0f, 1e-4f);

    // A clip that does not loop moves only while it plays.
    a.play("Roar");
    // Speed is still 2, so the 0.5 s clip ends after 0.25 s, moving at 2.0 * 2.0: one unit more,
    // from 3 to 4. Roar names no parameter, so Forward does not scale it.
    rig.run(60);
    EXPECT_NEAR(t.position().x, 4.0f, 1e-3f);

    // A controller that moves the body itself receives the delta instead.
    struct Body : Behaviour {
        Vec3 moved{0.0f};
    };
    Body& body = a.gameObject().addComponent<Body>();
    // The handler is tied to `body`, whose end also ends the handler. While it is set, the
    // transform stays at 4.0 and `moved` gathers 3.0 * 0.5 s = 1.5.
    a.setRootMotionHandler(body, [&body](const Vec3& d) { body.moved += d; });
    a.play("GroundMovment");
    a.speed = 1.0f;
    a.setFloat("Forward", 1.0f);
    rig.run(30);
    EXPECT_NEAR(t.position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(body.moved.x, 1.5f, 1e-3f);

    // Once that controller is gone the animator moves the object again.
    rig.engine.destroy(body);
    // This frame lets the destruction take effect and adds nothing to the object's position. The
    // 1.5 expected below comes from the 30 frames after it alone.
    rig.run(1);
    rig.run(30);
    EXPECT_NEAR(t.position().x, 4.0f + 1.5f, 1e-3f);
}

TEST(AnimatorPlayback, RootMotionIsADynamicBodysGroundVelocityEachPhysicsStep) {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat("Forward", 1.0f).addBool("Stop");
    c->addState({.name = "Walk",
                 .length = 1.0f,
                 .loop = true,
                 .rootMotionSpeed = 4.0f,
                 .rootMotionParameter = "Forward"});
    c->addState({.name = "Stand", .length = 1.0f, .loop = true});
    c->addTransition(
        {.from = "Walk", .to = "Stand", .conditions = {AnimatorCondition::isTrue("Stop")}});

    AnimationRig rig;
    // Without gravity the vertical velocity set below stays at 2.0 and can be checked.
    rig.engine.addService<PhysicsWorld>().setGravity(Vec3(0.0f));
    Animator& a = rig.animator(c);
    GameObject& o = a.gameObject();
    o.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    o.addComponent<SphereCollider>(0.5f);
    Rigidbody& body = o.addComponent<Rigidbody>();
    body.setVelocity({0.0f, 2.0f, 0.0f});
    rig.run(2, 0.02f);
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f) << "off until applyRootMotion is set";

    a.applyRootMotion = true;
    a.setFloat("Forward", 0.5f);
    rig.run(1, 0.02f);
    // 4.0 * 0.5 = 2.0 along the facing, written over the horizontal velocity only.
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 2.0f, 1e-3f) << "the vertical velocity is the body's own";
    const float x = o.transform().position().x;
    EXPECT_GT(x, 0.0f);

    // A state without root motion holds the body, from the step in which it is called for.
    a.setBool("Stop", true);
    // One frame has to take the transition and stop the body before it moves. Were the old
    // velocity used for one more step, x would grow by 2.0 * 0.02 = 0.04.
    rig.run(1, 0.02f);
    EXPECT_TRUE(a.isName("Stand"));
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(o.transform().position().x, x, 1e-4f);
}

}  // namespace
}  // namespace engine::test
