// A world where everything sleeps skips Bullet's step; whatever would wake a body in Bullet
// must still wake it.
#include <string>

#include "physics_fixture.hpp"

namespace engine::test {
namespace {

TEST_F(PhysicsTest, ASleepingBodyWakesForEveryKindOfPush) {
    const char* ways[] = {"impulse", "velocity", "wake up", "teleport", "body made kinematic"};
    // Each way gets a new engine, so gravity or a pose changed by one cannot reach the next.
    for (const std::string how : ways) {
        SCOPED_TRACE(how);
        Engine e;
        e.addService<PhysicsWorld>();
        Scene& s = e.activeScene();
        GameObject& ground = s.createObject("ground");
        ground.transform().setPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.addComponent<BoxCollider>(Vec3(40.0f, 1.0f, 40.0f));
        GameObject& b = s.createObject("ball");
        b.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
        b.addComponent<SphereCollider>(0.5f);
        auto& rb = b.addComponent<Rigidbody>();
        ContactJournal j;
        b.addComponent<ContactLog>(j, "ball");
        // Fallen, settled and asleep (Bullet sends a body to sleep after 2 s at rest).
        for (int i = 0; i < 200; ++i) e.frame(0.02f);
        ASSERT_TRUE(rb.isSleeping());
        const int stays = j.stays["ball:stay:ground"];
        const Vec3 rest = b.transform().position();
        for (int i = 0; i < 5; ++i) e.frame(0.02f);
        // Contacts of sleeping bodies still count one stay per frame, even when nothing is
        // simulated.
        EXPECT_EQ(j.stays["ball:stay:ground"], stays + 5) << "still touching while all sleep";
        // Exact equality: a sleeping body may not drift at all.
        EXPECT_EQ(b.transform().position(), rest);

        // One step at 5 m/s lifts the ball about 0.1, clear of the 0.05 asked for below.
        if (how == "impulse") rb.addForce(Vec3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
        if (how == "velocity") rb.setVelocity(Vec3(0.0f, 5.0f, 0.0f));
        if (how == "wake up") {
            // Waking alone would leave the ball lying on the ground, so gravity is turned upwards
            // first. One step then lifts it about 9.81 * 0.02 * 0.02 = 0.004, above the 0.001
            // margin.
            e.require<PhysicsWorld>().setGravity(Vec3(0.0f, 9.81f, 0.0f));
            rb.wakeUp();
        }
        if (how == "teleport") b.transform().setPosition(rest + Vec3(0.0f, 2.0f, 0.0f));
        if (how == "body made kinematic") {
            rb.setIsKinematic(true);
            b.transform().setPosition(rest + Vec3(0.0f, 2.0f, 0.0f));
        }
        // Moving from the very next step on.
        e.frame(0.02f);
        const float y = b.transform().position().y;
        if (how == "impulse" || how == "velocity") {
            EXPECT_GT(y, rest.y + 0.05f);
        }
        if (how == "wake up") {
            EXPECT_GT(y, rest.y + 1e-3f);
        }
        // The teleported ball must already be falling after one step, not hanging where it was put
        // until something else wakes it.
        if (how == "teleport") {
            EXPECT_LT(y, rest.y + 2.0f - 1e-3f);
        }
        // Ten frames in all, 0.2 s. The woken ball has risen about 0.2 by then, past the 0.1
        // limit, while the kinematic one must not have moved.
        for (int i = 0; i < 9; ++i) e.frame(0.02f);
        if (how == "body made kinematic") {
            EXPECT_NEAR(b.transform().position().y, rest.y + 2.0f, 1e-4f) << "held where put";
        } else if (how == "teleport") {
            EXPECT_LT(b.transform().position().y, rest.y + 2.0f) << "falls from where it was put";
        } else {
            EXPECT_GT(b.transform().position().y, rest.y + 0.1f) << "on its way up";
        }
        // Whichever way the ball left, the pair ends exactly once, including when it was moved by
        // its transform and never pushed.
        EXPECT_EQ(j.count("ball:exit:ground"), 1);
    }
}

}  // namespace
}  // namespace engine::test
