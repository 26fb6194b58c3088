// Ray casts: nearest hit on the masked layers, triggers only when asked, shapes as scaled.
#include <memory>

#include "engine/physics/mesh_collider.hpp"
#include "physics_fixture.hpp"

namespace engine::test {
namespace {

// Each column of boxes is probed from above. The stack at x 0 holds low, high and the trigger
// zone, with tops at y 0.5, 2.0 and 3.5, so the mask and the trigger setting decide which one is
// nearest.
TEST_F(PhysicsTest, RayHitsOnlyMaskedLayersAndTriggersWhenAsked) {
    GameObject& low = box("low", Vec3(0.0f, 0.0f, 0.0f));
    low.setLayer(8);
    GameObject& high = box("high", Vec3(0.0f, 1.5f, 0.0f));
    high.setLayer(9);
    GameObject& zone = box("zone", Vec3(0.0f, 3.0f, 0.0f));
    zone.getComponent<Collider>()->setIsTrigger(true);
    GameObject& scaled = box("scaled", Vec3(5.0f, 0.0f, 0.0f));
    // Scaling by 3 lifts the top face from 0.5 to 1.5, so a ray from y 10 meets it after 8.5
    // units.
    scaled.transform().setLocalScale(Vec3(3.0f));
    // A body whose child part sits on its own layer.
    GameObject& body = box("body", Vec3(10.0f, 0.0f, 0.0f));
    GameObject& part = box("part", Vec3(10.0f, 2.0f, 0.0f), Vec3(1.0f), &body);
    part.setLayer(11);
    // The part has no body of its own, so a hit on it must report this one, its parent's.
    auto& rb = body.addComponent<Rigidbody>();
    rb.setIsKinematic(true);
    frames(1);

    struct Case {
        float x;
        LayerMask mask;
        QueryTriggers triggers;
        float maxDistance;
        const char* expected;  // null: no hit
        float distance;
    };
    const float far = 100.0f;
    // The 7.5 reach case finds nothing: high lies 8.0 away, and the zone at 6.5 is nearer but
    // ignored as a trigger.
    const std::vector<Case> cases = {
        {0, kAllLayers, QueryTriggers::Ignore, far, "high", 8.0f},
        {0, kAllLayers, QueryTriggers::Collide, far, "zone", 6.5f},
        {0, layerBit(8), QueryTriggers::Ignore, far, "low", 9.5f},
        {0, layerBit(8) | layerBit(9), QueryTriggers::Ignore, far, "high", 8.0f},
        {0, layerBit(10), QueryTriggers::Ignore, far, nullptr, 0},
        {0, kAllLayers, QueryTriggers::Ignore, 7.5f, nullptr, 0},
        {5, kAllLayers, QueryTriggers::Ignore, far, "scaled", 8.5f},
        {10, kAllLayers, QueryTriggers::Ignore, far, "part", 7.5f},
        {10, ~layerBit(11), QueryTriggers::Ignore, far, "body", 9.5f},
        // Only the body's second part is on the mask; then neither is.
        {10, layerBit(11), QueryTriggers::Ignore, far, "part", 7.5f},
        {10, layerBit(8), QueryTriggers::Ignore, far, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << " " << c.mask << " -> " << (c.expected ? c.expected : "none"));
        // The direction has length 2 on purpose: distances must still come back in world units, so
        // low is 9.5 away, not 4.75.
        const auto hit = world().raycast(Vec3(c.x, 10.0f, 0.0f), Vec3(0.0f, -2.0f, 0.0f),
                                         c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, 10.0f - c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
        EXPECT_EQ(hit->rigidbody, c.x == 10 ? &rb : nullptr);
    }
}

TEST_F(PhysicsTest, TriangleMeshIsSolidGroundForBodiesAndRays) {
    // Both triangles are wound so that their normals point up (+y). They share the diagonal where
    // x equals z.
    auto mesh = std::make_shared<TriangleMesh>(
        std::vector<Vec3>{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
        std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    GameObject& street = object("street", Vec3(0.0f, 1.0f, 0.0f));
    street.addComponent<MeshCollider>(mesh);
    listen(street, "street");
    // Landing at x 2, z 2 puts the ball right on the shared diagonal, yet the street must hear a
    // single enter.
    GameObject& b = ball("ball", Vec3(2.0f, 4.0f, 2.0f));
    frames(80);
    // The street's object lifts the flat mesh to y 1, and the ball's radius of 0.5 brings its
    // centre to 1.5.
    EXPECT_NEAR(b.transform().position().y, 1.5f, 0.02f);
    EXPECT_EQ(journal.count("street:enter:ball"), 1);
    // This ray also meets the diagonal, well away from the ball, and travels from y 5 down to 1.
    const auto hit = world().raycast(Vec3(-3.0f, 5.0f, -3.0f), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &street);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
