/*
 * Checks the transform maths and its change tracking on small hand-worked poses. The first tests
 * cover angles and rotations alone, the next ones poses seen through parents, turns and look
 * directions. The last ones cover the two ways to notice movement: a world version to compare with
 * an earlier reading, and a list that collects watched transforms until it is taken. Rotations are
 * mostly compared by where they send a direction or by a dot product, since different angles can
 * mean the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

namespace engine {
namespace {

// Compares each component on its own, so a failure shows which axis is off.
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, EulerAnglesApplyZThenXThenY) {
    // Y 90 turns forward to +X; X 90 turns forward down; Z turns right to up.
    expectNear(quatFromEuler({0, 90, 0}) * kForward, {1, 0, 0});
    expectNear(quatFromEuler({90, 0, 0}) * kForward, {0, -1, 0});
    expectNear(quatFromEuler({0, 0, 90}) * kRight, {0, 1, 0});
    // Order: z, then x, then y (about the fixed axes).
    const Quat q = quatFromEuler({30, 40, 50});
    // The rightmost factor acts first: 50 about forward, then 30 about right, then 40 about up.
    const Quat manual = angleAxis(40, kUp) * angleAxis(30, kRight) * angleAxis(50, kForward);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 is a match.
    EXPECT_NEAR(std::abs(glm::dot(q, manual)), 1.0f, 1e-6f);
}

TEST(Transform, EulerRoundTrip) {
    // At {90, 30, 0} the y and z turns share one axis, so many triples give the same rotation.
    // That is why the loop compares rotations and not the angles themselves.
    const Vec3 cases[] = {{0, 0, 0},    {10, 20, 30},    {350, 10, 5}, {45, 270, 180},
                          {89, 10, 10}, {300, 200, 100}, {0, 359, 0},  {90, 30, 0}};
    for (const Vec3& c : cases) {
        const Quat q = quatFromEuler(c);
        const Vec3 back = eulerFromQuat(q);
        const Quat q2 = quatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(q, q2)), 1.0f, 1e-5f) << c.x << "," << c.y << "," << c.z;
        // Angles come back from 0 up to but not including 360, so a pitch of -10 must read as 350.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Away from that pole, and with a pitch below 90, the same three numbers do come back; the
    // tolerance is in degrees and so is wider.
    expectNear(eulerFromQuat(quatFromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST(Transform, WorldPoseThroughParentsAndDirections) {
    Engine e;
    Scene& s = e.activeScene();
    GameObject& p = s.createObject("p");
    GameObject& c = s.createObject("c", &p);
    p.transform().setPosition({0, 0, 10});
    p.transform().setEulerAngles({0, 90, 0});
    p.transform().setLocalScale({2, 2, 2});
    c.transform().setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 about y to (2, 0, 0), then moved by
    // the parent's (0, 0, 10).
    expectNear(c.transform().position(), {2, 0, 10});
    expectNear(c.transform().forward(), {1, 0, 0});
    expectNear(c.transform().lossyScale(), {2, 2, 2});
    expectNear(c.transform().inverseTransformPoint({2, 0, 10}), {0, 0, 0});
    // Directions take the rotation only: with the scale of 2 the result would be (2, 0, 0).
    expectNear(p.transform().transformDirection({0, 0, 1}), {1, 0, 0});
    expectNear(p.transform().inverseTransformDirection({1, 0, 0}), {0, 0, 1});
    c.transform().setPosition({0, 5, 10});
    // World (0, 5, 10) lies (0, 5, 0) from the parent; the turn about y leaves that alone and the
    // scale of 2 halves it.
    expectNear(c.transform().localPosition(), {0, 2.5f, 0});
}

TEST(Transform, RotateAboutLocalAndWorldAxes) {
    Engine e;
    Transform& t = e.activeScene().createObject("t").transform();
    t.setEulerAngles({0, 90, 0});
    t.rotate(kRight, 90, Space::Self);  // local x is world -z now: pitch down about it
    expectNear(t.forward(), {0, -1, 0});
    // Set back to the same start, so the two spaces are compared from equal poses.
    t.setEulerAngles({0, 90, 0});
    t.rotate(kRight, 90, Space::World);  // world x: forward (+x) stays
    expectNear(t.forward(), {1, 0, 0});
    t.setEulerAngles({0, 0, 0});
    t.rotate(Vec3(0, 45, 0));
    EXPECT_NEAR(t.eulerAngles().y, 45.0f, 1e-3f);
}

TEST(Transform, RotateAroundAndLookAt) {
    Engine e;
    Transform& t = e.activeScene().createObject("t").transform();
    t.setPosition({5, 0, 0});
    // Both the place and the facing turn about the pivot: (5, 0, 0) goes to (0, 0, -5), and
    // forward goes from +z to +x.
    t.rotateAround({0, 0, 0}, kUp, 90);
    expectNear(t.position(), {0, 0, -5});
    expectNear(t.forward(), {1, 0, 0});
    t.lookAt(Vec3(0, 0, 0));
    expectNear(t.forward(), {0, 0, 1});
    expectNear(t.up(), {0, 1, 0});
    // The view direction is parallel to world up here, which leaves the roll open, so only forward
    // is checked.
    t.lookAt(Vec3(0, 10, -5));  // straight up: still a valid rotation
    expectNear(t.forward(), {0, 1, 0});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Transform, WorldVersionChangesWithAnyAncestor) {
    Engine e;
    Scene& s = e.activeScene();
    GameObject& a = s.createObject("a");
    GameObject& b = s.createObject("b", &a);
    GameObject& other = s.createObject("other");
    // Versions are only compared for being equal or not; the size of the number means nothing to
    // this test.
    const auto v0 = b.transform().worldVersion();
    other.transform().setPosition({1, 0, 0});
    EXPECT_EQ(b.transform().worldVersion(), v0) << "an unrelated object moved";
    a.transform().rotate(kUp, 10);
    const auto v1 = b.transform().worldVersion();
    EXPECT_NE(v1, v0);
    b.transform().setParent(&other.transform());
    EXPECT_NE(b.transform().worldVersion(), v1);
}

TEST(Transform, PositionAndRotationAtOnceLandAsSetOneAfterTheOther) {
    Engine e;
    Scene& s = e.activeScene();
    GameObject& parent = s.createObject("parent");
    // Turned and unevenly scaled, so the world pose has to pass through a real conversion to reach
    // the local values compared below.
    parent.transform().setPosition({3, 1, -2});
    parent.transform().setEulerAngles({10, 40, -5});
    parent.transform().setLocalScale({2, 1, 0.5f});
    GameObject& apart = s.createObject("apart", &parent);
    GameObject& atOnce = s.createObject("atOnce", &parent);
    // A child of atOnce that is never moved itself: its version and the change list show whether
    // news of the parent's move reaches it.
    GameObject& hand = s.createObject("hand", &atOnce);
    TransformChangeList list;
    hand.transform().watchChanges(list);
    const Vec3 p{1, 2, 3};
    const Quat q = quatFromEuler({0, 70, 20});

    apart.transform().setPosition(p);
    apart.transform().setRotation(q);
    const auto v0 = hand.transform().worldVersion();
    atOnce.transform().setPositionAndRotation(p, q);
    // Exact equality on purpose: one call must land on the very same floats as two.
    EXPECT_EQ(atOnce.transform().localPosition(), apart.transform().localPosition());
    EXPECT_EQ(atOnce.transform().localRotation(), apart.transform().localRotation());
    EXPECT_NE(hand.transform().worldVersion(), v0) << "the child heard of it";
    // Taking also empties the list, so each row below starts from nothing.
    EXPECT_EQ(list.take(), std::vector<Transform*>{&hand.transform()});

    // The local pair, likewise; the pose it already has changes nothing.
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 degrees;
        // Whether the pose differs from the one the row before left behind.
        bool changes;
    };
    // The rows build on each other, so their order matters: the second repeats the first, the
    // third keeps its position and the fourth keeps the third's turn.
    const Case cases[] = {{"both new", {0, 1, 0}, {30, 0, 0}, true},
                          {"the same again", {0, 1, 0}, {30, 0, 0}, false},
                          {"only turned", {0, 1, 0}, {0, 0, 30}, true},
                          {"only moved", {0, 2, 0}, {0, 0, 30}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quat turn = quatFromEuler(c.degrees);
        apart.transform().setLocalRotation(turn);
        apart.transform().setLocalPosition(c.position);
        const auto before = hand.transform().worldVersion();
        atOnce.transform().setLocalPositionAndRotation(c.position, turn);
        EXPECT_EQ(atOnce.transform().localPosition(), apart.transform().localPosition());
        EXPECT_EQ(atOnce.transform().localRotation(), apart.transform().localRotation());
        EXPECT_EQ(hand.transform().worldVersion() != before, c.changes);
        // One entry even when position and rotation both change in the call.
        EXPECT_EQ(list.take().size(), c.changes ? 1u : 0u);
    }
    // The list is declared after the engine and so is destroyed before it; hand stops watching
    // while both still exist.
    hand.transform().unwatchChanges();
}

TEST(Transform, ChangeListHearsEachMovedWatchedTransformOnceUntilTaken) {
    // Declared before the engine so that it outlives the transforms that watch through it.
    TransformChangeList list;
    Engine e;
    Scene& s = e.activeScene();
    GameObject& block = s.createObject("block");
    GameObject& a = s.createObject("a", &block);
    GameObject& b = s.createObject("b", &block);
    GameObject& c = s.createObject("c");
    a.transform().watchChanges(list);
    b.transform().watchChanges(list);
    b.transform().watchChanges(list);  // two watchers on one object
    c.transform().setPosition({1, 0, 0});
    EXPECT_TRUE(list.empty()) << "an unwatched object moved";

    // A parent's move lists its watched children, each once however often it moves.
    block.transform().setPosition({0, 1, 0});
    // With the two moves of block, b changes three times before the take, yet is listed once.
    b.transform().rotate(kUp, 10);
    block.transform().setPosition({0, 2, 0});
    EXPECT_EQ(list.take(), (std::vector<Transform*>{&a.transform(), &b.transform()}));
    EXPECT_TRUE(list.empty());

    // Listed again after a take; a transform no longer watched (or gone) leaves the list.
    a.transform().setParent(&c.transform());
    b.transform().setPosition({5, 0, 0});
    b.transform().unwatchChanges();
    EXPECT_EQ(list.take(), (std::vector<Transform*>{&a.transform(), &b.transform()}))
        << "one of two watchers left";
    // a is listed by this move and then destroyed, so its entry has to go with it. b loses its
    // second and last watcher before it moves, so it is not listed at all.
    a.transform().setPosition({0, 0, 3});
    b.transform().unwatchChanges();
    b.transform().setPosition({6, 0, 0});
    e.destroy(a);
    e.frame(0.02f);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
