// Contact and trigger events: enter once, stay, exit; who hears them; their order.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "physics_fixture.hpp"

namespace engine::test {
namespace {

// The ball, radius 0.5, starts 0.1 above the ground. With steps of 0.02 s it has fallen 0.001962 *
// n * (n + 1) after n steps, which passes 0.1 at n = 7, so about 23 of the 30 frames are left for
// stay events.
TEST_F(PhysicsTest, EnterOnceThenStayThenExitWhenTheyPart) {
    listen(ground(), "ground");
    GameObject& b = ball("ball", Vec3(0.0f, 0.6f, 0.0f));
    listen(b, "ball");
    frames(30);
    // Only enter and exit events go into the lines; stays are counted apart, so the exact list
    // also proves that enter did not repeat. The ground comes first because it was created first.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ground:enter:ball", "ball:enter:ground"}));
    const int stays = journal.stays["ball:stay:ground"];
    EXPECT_GT(stays, 20);
    EXPECT_EQ(journal.stays["ground:stay:ball"], stays);

    // Moving the transform lifts the ball clear without any physical separation, so the exit has
    // to come from a step that no longer finds the pair touching.
    b.transform().setPosition(Vec3(0.0f, 5.0f, 0.0f));
    frames(2);
    EXPECT_EQ(journal.count("ball:exit:ground"), 1);
    EXPECT_EQ(journal.count("ground:exit:ball"), 1);
    frames(5);
    // The stay count was taken before the move, so the step that reports the exit must not add a
    // stay as well. In these few frames the ball drops only about 0.1 from its new height and
    // cannot land again.
    EXPECT_EQ(journal.stays["ball:stay:ground"], stays);
    EXPECT_EQ(journal.lines.size(), 4u);
}

TEST_F(PhysicsTest, CollisionNamesTheOtherSideWithContactPoints) {
    GameObject& g = ground();
    g.setTag("Ground");
    GameObject& b = ball("ball", Vec3(0.0f, 2.0f, 0.0f));
    auto& log = listen(b, "ball");
    auto& groundLog = listen(g, "ground");
    // The ball's lowest point has 1.5 to fall, which takes about 27 steps, so 40 frames cover the
    // landing. The expected speed is sqrt(29.43), about 5.42; one step of gravity changes the
    // speed by about 0.2, hence the tolerance of 0.3.
    frames(40);
    ASSERT_EQ(journal.count("ball:enter:ground"), 1);
    EXPECT_EQ(log.last.gameObject, &g);
    EXPECT_TRUE(log.last.gameObject->compareTag("Ground"));
    // The ground has no body, so the ball is given a null rigidbody and must identify the other
    // side by its object or collider.
    EXPECT_EQ(log.last.rigidbody, nullptr);
    EXPECT_EQ(log.last.thisCollider, b.getComponent<Collider>());
    ASSERT_GE(log.last.contactCount, 1);
    EXPECT_NEAR(log.last.contacts()[0].normal.y, 1.0f, 1e-3f);  // from the ground up to us
    EXPECT_NEAR(log.last.contacts()[0].point.y, 0.0f, 0.05f);
    // The speed it hit the ground with: fallen 1.5 units.
    EXPECT_NEAR(log.last.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);
    // The same contact seen from the ground: the other side now has a body, and the normal is
    // reversed because it points towards whoever receives the event.
    EXPECT_EQ(groundLog.last.rigidbody, b.getComponent<Rigidbody>());
    EXPECT_NEAR(groundLog.last.contacts()[0].normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyEnteringStaticTriggerIsReported) {
    GameObject& zone = box("zone", Vec3(5.0f, 0.0f, 0.0f), Vec3(2.0f));
    zone.getComponent<BoxCollider>()->setIsTrigger(true);
    listen(zone, "zone");
    // A static solid inside the zone: static against static says nothing.
    box("bench", Vec3(5.0f, 0.0f, 0.0f), Vec3(0.5f));
    GameObject& walker = object("walker", Vec3(0.0f));
    walker.addComponent<SphereCollider>(0.5f);
    walker.addComponent<Rigidbody>().setIsKinematic(true);
    listen(walker, "walker");
    // The zone spans x from 4 to 6 and the walker's radius is 0.5, so they overlap while its
    // centre is between 3.5 and 6.5. At 0.25 a frame that is about 12 frames inside, and the walk
    // ends at x = 10, well past the exit.
    for (int i = 0; i < 40; ++i) {
        walker.transform().translate(Vec3(0.25f, 0.0f, 0.0f));
        frames(1);
    }
    // An exact match also rules out any event between the zone and the bench, which overlap from
    // the start.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"zone:trigger-enter:walker", "walker:trigger-enter:zone",
                                        "zone:trigger-exit:walker", "walker:trigger-exit:zone"}));
    EXPECT_GT(journal.stays["zone:trigger-stay:walker"], 5);
    // Walking through the bench is not a collision: neither side is a dynamic body.
    EXPECT_EQ(journal.count("walker:enter:bench"), 0);
}

// Where a zone's visitor stood when it came in and when it left.
struct ZoneWatch : Behaviour {
    void onTriggerEnter(Collider& other) override {
        entered.push_back(other.transform().position().x);
    }
    void onTriggerExit(Collider& other) override { left.push_back(other.transform().position().x); }
    std::vector<float> entered, left;
};

TEST_F(PhysicsTest, AWalkerIsReportedWhereItOverlapsAtAnyPaceEitherWay) {
    // Moving boxes reach ahead of a body in the broadphase; the events must still come on the
    // step the shapes meet and part, whatever the pace, the way or a turn short of the zone.
    struct Case {
        const char* what;
        float from, to, step;
        float turnAt;  // walks back to `from` from here; NaN: no turn
    };
    const float none = std::nanf("");
    const Case cases[] = {
        {"creeping", 0.0f, 10.0f, 0.02f, none},
        {"walking", 0.0f, 10.0f, 0.06f, none},
        {"running", 0.0f, 10.0f, 0.3f, none},
        {"walking the other way", 10.0f, 0.0f, 0.06f, none},
        {"turning back just short", 0.0f, 0.0f, 0.06f, 3.3f},
    };
    // The zone spans x 4..6; the walker's radius is 0.5, so they overlap for x in 3.5..6.5.
    constexpr float kNear = 3.5f, kFar = 6.5f;
    std::vector<ZoneWatch*> zones;
    std::vector<GameObject*> walkers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float lane = 10.0f * static_cast<float>(i);
        GameObject& zone = box("zone", Vec3(5.0f, 0.0f, lane), Vec3(2.0f));
        zone.getComponent<BoxCollider>()->setIsTrigger(true);
        zones.push_back(&zone.addComponent<ZoneWatch>());
        GameObject& walker = object("walker", Vec3(cases[i].from, 0.0f, lane));
        walker.addComponent<SphereCollider>(0.5f);
        walker.addComponent<Rigidbody>().setIsKinematic(true);
        walkers.push_back(&walker);
    }
    std::vector<bool> turned(std::size(cases), false);
    for (int frame = 0; frame < 1200; ++frame) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            Transform& t = walkers[i]->transform();
            const float x = t.position().x;
            if (!std::isnan(c.turnAt) && x >= c.turnAt) turned[i] = true;
            const float target = std::isnan(c.turnAt) ? c.to : (turned[i] ? c.from : c.turnAt);
            const float d = std::clamp(target - x, -c.step, c.step);
            t.setPosition(Vec3(x + d, 0.0f, t.position().z));
        }
        frames(1);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const ZoneWatch& z = *zones[i];
        if (!std::isnan(c.turnAt)) {
            EXPECT_TRUE(z.entered.empty());
            EXPECT_TRUE(z.left.empty());
            continue;
        }
        ASSERT_EQ(z.entered.size(), 1u);
        ASSERT_EQ(z.left.size(), 1u);
        const bool forward = c.to > c.from;
        const float in = forward ? kNear : kFar, out = forward ? kFar : kNear;
        const float ahead = forward ? 1.0f : -1.0f;
        // In on the first step it touches (within the touching distance); out once clear by
        // at most a step and the few centimetres of margin round the shapes' boxes.
        EXPECT_GE((z.entered[0] - in) * ahead, -0.011f);
        EXPECT_LT((z.entered[0] - in) * ahead, c.step);
        EXPECT_GE((z.left[0] - out) * ahead, 0.0f);
        EXPECT_LT((z.left[0] - out) * ahead, c.step + 0.06f);
    }
}

TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToTheBody) {
    GameObject& creature = object("creature", Vec3(0.0f, 1.0f, 0.0f));
    creature.setTag("Player");
    creature.addComponent<CapsuleCollider>(0.5f, 2.0f);
    auto& rb = creature.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setConstraints(RigidbodyConstraints::FreezeRotation);
    creature.addComponent<VelocityWriter>(Vec3(0.0f, 0.0f, 3.0f));
    // The position is in world space although the box is a child. The head's front face is at z =
    // 1.5 and the capsule's at 0.5, so the head meets the fence face at 2.9 after 1.4 of travel,
    // about 24 steps at speed 3.
    GameObject& head = box("head", Vec3(0.0f, 1.5f, 1.2f), Vec3(0.6f), &creature);
    head.setTag("Head");
    auto& creatureLog = listen(creature, "creature");
    auto& headLog = listen(head, "head");
    GameObject& fence = box("fence", Vec3(0.0f, 1.5f, 3.0f), Vec3(4.0f, 1.0f, 0.2f));
    auto& fenceLog = listen(fence, "fence");
    frames(30);

    EXPECT_EQ(journal.count("fence:enter:head"), 1);
    EXPECT_EQ(journal.count("head:enter:fence"), 1);
    // The creature's own collider touches nothing; it hears this because it holds the body that
    // the head's collider belongs to.
    EXPECT_EQ(journal.count("creature:enter:fence"), 1);
    EXPECT_EQ(journal.count("fence:enter:creature"), 0);  // the capsule never reached it
    EXPECT_TRUE(fenceLog.last.gameObject->compareTag("Head"));
    EXPECT_EQ(fenceLog.last.collider, head.getComponent<Collider>());
    // For a compound body the object and collider name the part that was hit, while the rigidbody
    // belongs to the parent.
    EXPECT_EQ(fenceLog.last.rigidbody, &rb);
    EXPECT_EQ(headLog.last.gameObject, &fence);
    EXPECT_EQ(creatureLog.last.gameObject, &fence);
    EXPECT_EQ(creatureLog.last.thisCollider, head.getComponent<Collider>());
}

TEST_F(PhysicsTest, TriggerMovingWithABodyIgnoresThatBody) {
    GameObject& creature = object("creature", Vec3(0.0f, 1.0f, 0.0f));
    creature.addComponent<CapsuleCollider>(0.5f, 2.0f);
    auto& rb = creature.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    creature.addComponent<VelocityWriter>(Vec3(3.0f, 0.0f, 0.0f));
    GameObject& reach = object("reach", Vec3(0.5f, 1.0f, 0.0f), &creature);
    // The sphere's front starts at x = 1.5 and the pole's face is at 2.9, so it arrives after
    // about 24 steps. The capsule would need about 40, so within 30 frames the pole meets only the
    // trigger.
    reach.addComponent<SphereCollider>(1.0f).setIsTrigger(true);
    listen(creature, "creature");
    listen(reach, "reach");
    GameObject& pole = box("pole", Vec3(3.0f, 1.0f, 0.0f), Vec3(0.2f, 2.0f, 0.2f));
    listen(pole, "pole");
    frames(30);
    // The trigger reaches the pole before the body does and never reports the body itself. Its
    // own object hears first, then the object holding the body.
    ASSERT_GE(journal.lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(journal.lines.begin(), journal.lines.begin() + 3),
              (std::vector<std::string>{"reach:trigger-enter:pole", "creature:trigger-enter:pole",
                                        "pole:trigger-enter:reach"}));
    EXPECT_EQ(journal.count("reach:trigger-enter:creature"), 0);
    EXPECT_EQ(journal.count("creature:trigger-enter:reach"), 0);
}

// Breaks loose when the player touches it: a body and a push from inside the contact hook.
class Breakable : public Behaviour {
  public:
    void onCollisionEnter(const Collision& c) override {
        // The body check keeps a later touch from adding a second Rigidbody or pushing again.
        if (!c.gameObject->compareTag("Player") || getComponent<Rigidbody>()) return;
        auto& rb = gameObject().addComponent<Rigidbody>();
        // The new body is not simulated until the next step, so this impulse has to be kept until
        // then.
        rb.addForce(transform().forward() * 50.0f, ForceMode::Impulse);
    }
};

TEST_F(PhysicsTest, PropGivenBodyInsideContactHookMovesFromNextStep) {
    GameObject& player = ball("player", Vec3(0.0f, 3.0f, 0.0f));
    player.setTag("Player");
    player.getComponent<Rigidbody>()->setUseGravity(false);
    player.getComponent<Rigidbody>()->setVelocity(Vec3(0.0f, -5.0f, 0.0f));
    GameObject& prop = box("prop", Vec3(0.0f, 1.0f, 0.0f), Vec3(1.0f, 1.0f, 1.0f));
    prop.addComponent<Breakable>();
    listen(prop, "prop");
    // The player closes a gap of 1 at speed 5 in about 10 steps, leaving some 20 for the prop to
    // move.
    frames(30);
    // One enter: the pair going on with a body on the prop is the same pair.
    ASSERT_EQ(journal.count("prop:enter:player"), 1);
    auto* rb = prop.getComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->isSimulated());
    EXPECT_GT(prop.transform().position().z, 1.0f);  // pushed along its own forward axis
}

TEST_F(PhysicsTest, EventsRunInCreationOrderOfTheObjects) {
    // Three balls land on three pads in the same step; objects are made out of spatial order.
    GameObject& ballC = ball("ballC", Vec3(20.0f, 0.6f, 0.0f));
    GameObject& padA = box("padA", Vec3(0.0f, -0.5f, 0.0f), Vec3(2.0f, 1.0f, 2.0f));
    GameObject& ballA = ball("ballA", Vec3(0.0f, 0.6f, 0.0f));
    GameObject& padB = box("padB", Vec3(10.0f, -0.5f, 0.0f), Vec3(2.0f, 1.0f, 2.0f));
    GameObject& ballB = ball("ballB", Vec3(10.0f, 0.6f, 0.0f));
    GameObject& padC = box("padC", Vec3(20.0f, -0.5f, 0.0f), Vec3(2.0f, 1.0f, 2.0f));
    // Listeners are attached in yet another order, so neither that order nor position can produce
    // the expected result by chance.
    for (GameObject* o : {&padC, &ballB, &padB, &ballA, &padA, &ballC}) listen(*o, o->name());
    frames(20);
    // Pairs are ordered by their earlier-created object, and so are the two sides within a pair.
    // That is why padC, created last, still hears second: its partner ballC was created first.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ballC:enter:padC", "padC:enter:ballC",
                                                       "padA:enter:ballA", "ballA:enter:padA",
                                                       "padB:enter:ballB", "ballB:enter:padB"}));
}

TEST_F(PhysicsTest, PairEndsWhenAnObjectIsDeactivatedOrDestroyed) {
    for (const char* how : {"deactivate", "disable collider", "destroy"}) {
        SCOPED_TRACE(how);
        // The journal belongs to the fixture and outlives each case's engine, so counts from the
        // previous case must be cleared.
        journal = {};
        Engine e;
        e.addService<PhysicsWorld>();
        Scene& s = e.activeScene();
        GameObject& pad = s.createObject("pad");
        pad.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
        pad.addComponent<BoxCollider>(Vec3(4.0f, 1.0f, 4.0f));
        pad.addComponent<ContactLog>(journal, "pad");
        GameObject& b = s.createObject("ball");
        b.transform().setPosition(Vec3(0.0f, 0.5f, 0.0f));
        b.addComponent<SphereCollider>(0.5f);
        b.addComponent<Rigidbody>();
        b.addComponent<ContactLog>(journal, "ball");
        for (int i = 0; i < 10; ++i) e.frame(0.02f);
        ASSERT_EQ(journal.count("pad:enter:ball"), 1);
        if (std::string(how) == "deactivate") b.setActive(false);
        if (std::string(how) == "disable collider") b.getComponent<Collider>()->setEnabled(false);
        // Destruction takes effect at the end of a frame, after its step, so the exit can only
        // come in a later frame. The reference b must not be used after that.
        if (std::string(how) == "destroy") e.destroy(b);
        for (int i = 0; i < 3; ++i) e.frame(0.02f);
        EXPECT_EQ(journal.count("pad:exit:ball"), 1);
        // The ball's behaviours hear it only while they are alive and active.
        EXPECT_EQ(journal.count("ball:exit:pad"), std::string(how) == "disable collider" ? 1 : 0);
        if (std::string(how) == "deactivate") {
            b.setActive(true);
            for (int i = 0; i < 3; ++i) e.frame(0.02f);
            // Coming back in the same place starts a new pair, so enter is reported a second time.
            EXPECT_EQ(journal.count("pad:enter:ball"), 2);
        }
    }
}

}  // namespace
}  // namespace engine::test
