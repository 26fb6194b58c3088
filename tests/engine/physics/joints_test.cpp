// Hinge and cone-twist joints: they hold bodies together at the anchor under gravity, keep
// their limits, and join and let go between steps as bodies and joints come and go.
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/joints.hpp"
#include "physics_fixture.hpp"

namespace engine::test {
namespace {

class JointsTest : public PhysicsTest {
  protected:
    // A 1 m rod lying along +x from `at`, free to fall.
    GameObject& rod(const std::string& name, const Vec3& at) {
        GameObject& o = object(name, at + Vec3(0.5f, 0.0f, 0.0f));
        o.addComponent<BoxCollider>(Vec3(1.0f, 0.1f, 0.1f));
        o.addComponent<Rigidbody>();
        return o;
    }
    // The world position of the rod's left end, where it hangs.
    static Vec3 leftEnd(const GameObject& o) {
        return o.transform().transformPoint(Vec3(-0.5f, 0.0f, 0.0f));
    }
    static float drop(const GameObject& o, float from) { return from - o.transform().position().y; }
};

TEST_F(JointsTest, HingeOnTheWorldHoldsTheAnchorWhileTheRodSwingsDown) {
    GameObject& r = rod("rod", {0, 5, 0});
    auto& hinge = r.addComponent<HingeJoint>();
    hinge.setAnchor({-0.5f, 0, 0});
    hinge.setAxis({0, 0, 1});
    float lowest = 5.0f, worstGap = 0.0f;
    for (int i = 0; i < 100; ++i) {
        frames(1);
        lowest = std::min(lowest, r.transform().transformPoint(Vec3(0.5f, 0, 0)).y);
        worstGap = std::max(worstGap, glm::distance(leftEnd(r), Vec3(0, 5, 0)));
    }
    EXPECT_TRUE(hinge.isJoined());
    EXPECT_LT(worstGap, 0.05f);
    // It swung right down: the far end passed a metre below the anchor.
    EXPECT_LT(lowest, 4.1f);
}

TEST_F(JointsTest, HingeLimitsStopTheSwing) {
    struct Case {
        float lower, upper;
    };
    for (const Case c : {Case{-20.0f, 20.0f}, Case{-45.0f, 0.0f}}) {
        SCOPED_TRACE(c.lower);
        GameObject& r = rod("rod", {0, 5, 0});
        auto& hinge = r.addComponent<HingeJoint>();
        hinge.setAnchor({-0.5f, 0, 0});
        hinge.setAxis({0, 0, 1});
        hinge.setLimits(c.upper, c.lower);  // swapped on purpose
        EXPECT_EQ(hinge.lowerLimit(), c.lower);
        frames(150);
        // Falling turns it clockwise about +z: the angle runs to the lower limit and stays.
        EXPECT_NEAR(hinge.angle(), c.lower, 4.0f);
        engine.destroy(r);
        frames(1);
    }
}

TEST_F(JointsTest, ConeTwistKeepsTheSwingInsideItsCone) {
    GameObject& r = rod("rod", {0, 5, 0});
    auto& cone = r.addComponent<ConeTwistJoint>();
    cone.setAnchor({-0.5f, 0, 0});
    cone.setAxis({1, 0, 0});
    cone.setLimits(30.0f, 30.0f, 10.0f);
    frames(150);
    EXPECT_LT(glm::distance(leftEnd(r), Vec3(0, 5, 0)), 0.05f);
    // The axis droops no further than the cone lets it (30 degrees, a little give).
    const Vec3 along = r.transform().right();
    const float droop = std::asin(std::clamp(-along.y, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    EXPECT_GT(droop, 20.0f);
    EXPECT_LT(droop, 36.0f);
}

TEST_F(JointsTest, ChainOfBodiesHangsTogether) {
    GameObject& top = rod("top", {0, 5, 0});
    GameObject& low = rod("low", {1, 5, 0});
    auto& h1 = top.addComponent<HingeJoint>();
    h1.setAnchor({-0.5f, 0, 0});
    h1.setAxis({0, 0, 1});
    auto& h2 = low.addComponent<ConeTwistJoint>();
    h2.setConnectedBody(top.getComponent<Rigidbody>());
    h2.setAnchor({-0.5f, 0, 0});
    frames(150);
    EXPECT_TRUE(h2.isJoined());
    const Vec3 topRight = top.transform().transformPoint(Vec3(0.5f, 0, 0));
    EXPECT_LT(glm::distance(leftEnd(low), topRight), 0.06f);
    EXPECT_LT(glm::distance(leftEnd(top), Vec3(0, 5, 0)), 0.06f);
}

TEST_F(JointsTest, AddedAtRunTimeItHoldsFromTheNextStepAndRemovedItLetsGo) {
    GameObject& r = rod("rod", {0, 5, 0});
    r.getComponent<Rigidbody>()->setUseGravity(false);
    frames(2);
    auto& hinge = r.addComponent<HingeJoint>();
    hinge.setAnchor({-0.5f, 0, 0});
    hinge.setAxis({0, 0, 1});
    EXPECT_FALSE(hinge.isJoined());  // between steps: it waits for the next one
    frames(1);
    EXPECT_TRUE(hinge.isJoined());
    r.getComponent<Rigidbody>()->setUseGravity(true);
    frames(50);
    EXPECT_LT(glm::distance(leftEnd(r), Vec3(0, 5, 0)), 0.05f);

    engine.destroy(hinge);
    frames(50);
    EXPECT_GT(drop(r, 5.0f), 2.0f);  // free, it falls
}

TEST_F(JointsTest, DisabledJointLetsGoAndJoinsAgainFromWhereTheBodiesAre) {
    GameObject& r = rod("rod", {0, 5, 0});
    auto& hinge = r.addComponent<HingeJoint>();
    hinge.setAnchor({-0.5f, 0, 0});
    hinge.setAxis({0, 0, 1});
    frames(10);
    hinge.setEnabled(false);
    EXPECT_FALSE(hinge.isJoined());
    frames(20);
    const Vec3 anchorNow = leftEnd(r);
    EXPECT_LT(anchorNow.y, 4.5f);
    hinge.setEnabled(true);
    r.getComponent<Rigidbody>()->setVelocity(Vec3(0));
    frames(40);
    EXPECT_TRUE(hinge.isJoined());
    // It holds at the new rest place: where the anchor was when it joined again.
    EXPECT_LT(glm::distance(leftEnd(r), anchorNow), 0.25f);
}

TEST_F(JointsTest, ConnectedBodyLeavingTheWorldTakesTheJointWithItAndBringsItBack) {
    GameObject& top = rod("top", {0, 5, 0});
    top.getComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& low = rod("low", {1, 5, 0});
    auto& joint = low.addComponent<HingeJoint>();
    joint.setConnectedBody(top.getComponent<Rigidbody>());
    joint.setAnchor({-0.5f, 0, 0});
    joint.setAxis({0, 0, 1});
    frames(10);
    ASSERT_TRUE(joint.isJoined());

    top.setActive(false);  // its body is freed at the next step; the joint must not dangle
    frames(30);
    EXPECT_FALSE(joint.isJoined());
    EXPECT_GT(drop(low, 5.0f), 1.0f);

    top.setActive(true);
    frames(2);
    EXPECT_TRUE(joint.isJoined());

    // Destroyed for good: the joint waits, it does not fall back on the world.
    engine.destroy(top);
    frames(2);
    EXPECT_FALSE(joint.isJoined());
    const float y = low.transform().position().y;
    frames(20);
    EXPECT_LT(low.transform().position().y, y - 0.5f);
}

// Two rods, the low one hung on the top one by a cone twist, the top one hinged on the world:
// torn down piece by piece in every order, with steps in between, and with the scene at last.
// Each piece that goes lets its joints go; what is left keeps stepping (a constraint left on a
// freed body is a use after free the address sanitizer reports).
TEST_F(JointsTest, ObjectsWithJointsGoDownWithTheSceneInAnyOrder) {
    enum Piece { TopObject, LowObject, TopHinge, LowCone, TopBody, LowBody };
    const struct {
        const char* name;
        std::vector<Piece> order;
    } cases[] = {
        {"connected body's object first", {TopObject, LowObject}},
        {"jointed object first", {LowObject, TopObject}},
        {"joints first", {LowCone, TopHinge, TopObject, LowObject}},
        {"bodies first", {TopBody, LowBody, LowObject, TopObject}},
        {"own body first", {LowBody, TopBody, TopHinge, LowCone, TopObject, LowObject}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& top = rod("top", {0, 5, 0});
        GameObject& low = rod("low", {1, 5, 0});
        auto* cone = &low.addComponent<ConeTwistJoint>();
        cone->setConnectedBody(top.getComponent<Rigidbody>());
        auto* hinge = &top.addComponent<HingeJoint>();
        hinge->setAxis({0, 0, 1});
        frames(5);
        ASSERT_TRUE(cone->isJoined());
        ASSERT_TRUE(hinge->isJoined());
        bool topBody = true, lowBody = true, topAlive = true, lowAlive = true;
        for (Piece p : c.order) {
            switch (p) {
                case TopObject:
                    engine.destroy(top);
                    topAlive = topBody = false;
                    hinge = nullptr;
                    break;
                case LowObject:
                    engine.destroy(low);
                    lowAlive = lowBody = false;
                    cone = nullptr;
                    break;
                case TopHinge:
                    engine.destroy(*hinge);
                    hinge = nullptr;
                    break;
                case LowCone:
                    engine.destroy(*cone);
                    cone = nullptr;
                    break;
                case TopBody:
                    engine.destroy(*top.getComponent<Rigidbody>());
                    topBody = false;
                    break;
                case LowBody:
                    engine.destroy(*low.getComponent<Rigidbody>());
                    lowBody = false;
                    break;
            }
            frames(3);
            EXPECT_EQ(world().stats().bodies, std::size_t(topBody) + std::size_t(lowBody));
            if (hinge) {
                EXPECT_EQ(hinge->isJoined(), topBody);
            }
            if (cone) {
                EXPECT_EQ(cone->isJoined(), topBody && lowBody);
            }
        }
        EXPECT_FALSE(topAlive || lowAlive);
        EXPECT_EQ(world().stats().bodies, 0u);
    }
    // The last pair goes with the scene and the engine, joined.
    GameObject& top = rod("top", {0, 5, 0});
    GameObject& low = rod("low", {1, 5, 0});
    low.addComponent<ConeTwistJoint>().setConnectedBody(top.getComponent<Rigidbody>());
    top.addComponent<HingeJoint>().setAxis({0, 0, 1});
    frames(5);
    EXPECT_TRUE(low.getComponent<ConeTwistJoint>()->isJoined());
}

TEST_F(JointsTest, JointedBodiesDoNotCollideUnlessAsked) {
    // Two overlapping boxes joined at their common centre: without collision they rest quietly;
    // with it, the solver pushes them apart.
    for (bool collide : {false, true}) {
        SCOPED_TRACE(collide);
        GameObject& a = object("a", {0, 5, 0});
        a.addComponent<BoxCollider>(Vec3(1.0f));
        a.addComponent<Rigidbody>().setUseGravity(false);
        GameObject& b = object("b", {0.3f, 5, 0});
        b.addComponent<BoxCollider>(Vec3(1.0f));
        b.addComponent<Rigidbody>().setUseGravity(false);
        auto& j = b.addComponent<ConeTwistJoint>();
        j.setConnectedBody(a.getComponent<Rigidbody>());
        j.setEnableCollision(collide);
        frames(20);
        const float moved = glm::distance(a.transform().position(), Vec3(0, 5, 0));
        if (collide)
            EXPECT_GT(moved, 0.01f);
        else
            EXPECT_LT(moved, 0.01f);
        engine.destroy(a);
        engine.destroy(b);
        frames(1);
    }
}

}  // namespace
}  // namespace engine::test
