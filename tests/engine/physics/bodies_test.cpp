// Rigid bodies: static until given a body, forces, frozen axes, type changes, removal.
#include <type_traits>

#include "physics_fixture.hpp"

namespace engine::test {
namespace {

// Only colliders and bodies can make the key to the world's internal state.
static_assert(!std::is_default_constructible_v<PhysicsKey>);

TEST_F(PhysicsTest, PropWithoutBodyStaysThenFallsOnceGivenOne) {
    ground();
    GameObject& prop = box("prop", Vec3(0.0f, 5.0f, 0.0f));
    frames(10);
    EXPECT_EQ(prop.transform().position(), Vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(world().stats().staticColliders, 2u);

    auto& rb = prop.addComponent<Rigidbody>();
    EXPECT_FALSE(rb.isSimulated());  // from the next step
    frames(1);
    ASSERT_TRUE(rb.isSimulated());
    EXPECT_EQ(world().stats().bodies, 1u);
    EXPECT_NEAR(prop.transform().position().y, 5.0f - 9.81f * 0.02f * 0.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 1e-4f);

    frames(200);
    EXPECT_NEAR(prop.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(prop.transform().position().x, 0.0f, 1e-3f);
    // Still for two seconds: asleep, until something wakes it.
    EXPECT_TRUE(rb.isSleeping());
    rb.addForce(Vec3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    frames(1);
    EXPECT_FALSE(rb.isSleeping());
    EXPECT_GT(prop.transform().position().y, 0.55f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float mass;
        Vec3 push;
        Vec3 expected;
    };
    const std::vector<Case> cases = {
        {ForceMode::Force, 2.0f, {10.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}},  // v * dt / m
        {ForceMode::Acceleration, 2.0f, {10.0f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f}},
        {ForceMode::Impulse, 2.0f, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 5.0f}},
        {ForceMode::VelocityChange, 2.0f, {0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}},
        {ForceMode::Force, 0.5f, {1.0f, 2.0f, 0.0f}, {0.04f, 0.08f, 0.0f}},
    };
    std::vector<Rigidbody*> bodies;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        GameObject& o = ball("ball" + std::to_string(i), Vec3(10.0f * static_cast<float>(i), 5, 0));
        auto* rb = o.getComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setMass(cases[i].mass);
        bodies.push_back(rb);
    }
    frames(1);
    for (std::size_t i = 0; i < cases.size(); ++i)
        bodies[i]->addForce(cases[i].push, cases[i].mode);
    // Not until the step.
    EXPECT_EQ(bodies[0]->velocity(), Vec3(0.0f));
    frames(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 v = bodies[i]->velocity();
        EXPECT_NEAR(v.x, cases[i].expected.x, 1e-5f);
        EXPECT_NEAR(v.y, cases[i].expected.y, 1e-5f);
        EXPECT_NEAR(v.z, cases[i].expected.z, 1e-5f);
    }
    // Once: the next step keeps the velocity and adds nothing.
    frames(1);
    EXPECT_NEAR(bodies[2]->velocity().z, 5.0f, 1e-5f);
}

TEST_F(PhysicsTest, FrozenHeightIgnoresUpwardVelocityWrites) {
    struct Case {
        int constraints;
        bool heightFrozen;
    };
    for (const Case& c : {Case{116, true}, Case{RigidbodyConstraints::FreezeRotation, false}}) {
        SCOPED_TRACE(c.constraints);
        Engine e;
        e.addService<PhysicsWorld>();
        GameObject& o = e.activeScene().createObject("creature");
        o.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
        o.addComponent<CapsuleCollider>(0.5f, 2.0f);
        auto& rb = o.addComponent<Rigidbody>();
        rb.setConstraints(c.constraints);
        o.addComponent<VelocityWriter>(Vec3(2.0f, 5.0f, 0.0f));
        for (int i = 0; i < 25; ++i) e.frame(0.02f);
        const Vec3 p = o.transform().position();
        EXPECT_NEAR(p.x, 1.0f, 1e-3f);
        if (c.heightFrozen) {
            EXPECT_EQ(p.y, 3.0f);
            EXPECT_EQ(rb.velocity().y, 0.0f);
        } else {
            EXPECT_GT(p.y, 4.0f);
        }
        // Rotation is frozen in both.
        EXPECT_EQ(o.transform().rotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

TEST_F(PhysicsTest, DestroyedBodyLeavesTheObjectStaticWhereItLies) {
    ground();
    GameObject& prop = box("prop", Vec3(0.0f, 6.0f, 0.0f));
    auto& rb = prop.addComponent<Rigidbody>();
    frames(20);
    engine.destroy(rb);
    frames(1);  // it goes at the end of the frame, after this frame's step
    EXPECT_EQ(prop.getComponent<Rigidbody>(), nullptr);
    const Vec3 where = prop.transform().position();
    ASSERT_LT(where.y, 5.5f);
    frames(30);
    EXPECT_EQ(prop.transform().position(), where);

    // Still solid, now as static world: a ray finds it without a body, a ball lands on it.
    const auto hit = world().raycast(where + Vec3(0, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &prop);
    EXPECT_EQ(hit->rigidbody, nullptr);
    GameObject& dropped = ball("dropped", where + Vec3(0, 3, 0));
    frames(100);
    EXPECT_NEAR(dropped.transform().position().y, where.y + 1.0f, 0.05f);

    // And it can break loose again.
    prop.addComponent<Rigidbody>();
    frames(100);
    EXPECT_NEAR(prop.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyWaitsUntilMadeDynamic) {
    ground();
    GameObject& building = box("building", Vec3(0.0f, 4.0f, 0.0f), Vec3(2.0f));
    auto& rb = building.addComponent<Rigidbody>();
    rb.setIsKinematic(true);
    rb.addForce(Vec3(0, 100, 0), ForceMode::VelocityChange);  // ignored while kinematic
    frames(20);
    EXPECT_TRUE(rb.isSimulated());
    EXPECT_EQ(building.transform().position(), Vec3(0.0f, 4.0f, 0.0f));
    rb.setIsKinematic(false);
    frames(100);
    EXPECT_NEAR(building.transform().position().y, 1.0f, 0.05f);
}

TEST_F(PhysicsTest, DeactivatedObjectsLeaveTheWorldAndComeBack) {
    ground();
    GameObject& b = ball("ball", Vec3(0.0f, 3.0f, 0.0f));
    frames(5);
    b.setActive(false);
    const Vec3 where = b.transform().position();
    frames(20);
    EXPECT_EQ(b.transform().position(), where);
    EXPECT_EQ(world().stats().bodies, 0u);
    EXPECT_FALSE(world().raycast(where + Vec3(0, 2, 0), Vec3(0, -1, 0), 2.0f));
    b.setActive(true);
    frames(100);
    EXPECT_EQ(world().stats().bodies, 1u);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, SmallFastBodyDoesNotTunnelThroughAThinWall) {
    box("wall", Vec3(0.0f, 0.0f, 10.0f), Vec3(10.0f, 10.0f, 0.1f));
    GameObject& shot = ball("shot", Vec3(0.0f, 0.0f, 0.0f), 0.05f);
    auto* rb = shot.getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity(Vec3(0.0f, 0.0f, 300.0f));  // 6 units a step
    frames(10);
    EXPECT_LT(shot.transform().position().z, 10.0f);
}

TEST_F(PhysicsTest, ScaleAndChildCollidersShapeOneBody) {
    ground();
    // A scaled root box and a child box below it: one body, resting on the child.
    GameObject& root = box("root", Vec3(0.0f, 5.0f, 0.0f));
    root.transform().setLocalScale(Vec3(2.0f));
    box("leg", Vec3(0.0f, 3.0f, 0.0f), Vec3(0.5f), &root);  // local (0, -1, 0), 1 wide
    root.addComponent<Rigidbody>().setConstraints(RigidbodyConstraints::FreezeRotation);
    frames(150);
    EXPECT_EQ(world().stats().bodies, 1u);
    EXPECT_EQ(world().stats().staticColliders, 1u);
    // Leg bottom at the ground: root centre = leg half (0.5) + 2 (leg centre to root centre).
    EXPECT_NEAR(root.transform().position().y, 2.5f, 0.03f);
}

}  // namespace
}  // namespace engine::test
