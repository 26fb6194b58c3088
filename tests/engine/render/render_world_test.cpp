/*
 * Checks how mesh renderers and lights register with a RenderWorld and leave it again. Renderers
 * with the same mesh and colour share a batch, and the tests follow that grouping as renderers are
 * enabled, recoloured, given another mesh, deactivated or destroyed. Most use a fixture that owns
 * an engine with a world already added; one builds an engine without a world, and one swaps the
 * world for a new one while renderers and lights exist.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Member order matters: the world is created inside the engine, so e must be declared, and
// therefore initialised, before it.
struct City : ::testing::Test {
    Engine e;
    RenderWorld& world = e.addService<RenderWorld>();
    std::shared_ptr<const Mesh> box = primitiveMesh(PrimitiveShape::Box);
    std::shared_ptr<const Mesh> ball = primitiveMesh(PrimitiveShape::Sphere);

    MeshRenderer& prop(const char* name, std::shared_ptr<const Mesh> mesh, Color color,
                       GameObject* parent = nullptr) {
        return e.activeScene().createObject(name, parent).addComponent<MeshRenderer>(mesh, color);
    }
    // Gives 0 when the batch does not exist, so tests that care whether an emptied batch was
    // removed ask findBatch directly.
    std::size_t drawn(const Mesh& mesh, Color color) const {
        const RenderBatch* b = world.findBatch(mesh, color);
        return b ? b->renderers.size() : 0;
    }
};

TEST_F(City, RenderersAreGroupedByMeshAndColour) {
    MeshRenderer* crates[3];
    for (auto& c : crates) c = &prop("crate", box, kRed);
    MeshRenderer& blue = prop("blue crate", box, kBlue);
    MeshRenderer& ballR = prop("ball", ball, kRed);
    // The batches are red boxes, blue boxes and red balls: sharing only the mesh or only the
    // colour is not enough.
    EXPECT_EQ(world.batches().size(), 3u);
    EXPECT_EQ(world.rendererCount(), 5u);
    EXPECT_EQ(drawn(*box, kRed), 3u);
    EXPECT_EQ(drawn(*box, kBlue), 1u);
    EXPECT_EQ(drawn(*ball, kRed), 1u);
    EXPECT_EQ(blue.batch(), world.findBatch(*box, kBlue));

    // Leaving moves the batch's last renderer into the gap; that one must still leave cleanly.
    crates[0]->setEnabled(false);
    // The batch starts as crates 0, 1, 2 and becomes 2, 1 when crate 0 leaves. Crate 2 must now be
    // found in slot 0, or the wrong entry would go and crate 1 would not be the one left.
    crates[2]->setEnabled(false);
    EXPECT_EQ(world.findBatch(*box, kRed)->renderers, std::vector<MeshRenderer*>{crates[1]});
    crates[0]->setEnabled(true);
    crates[2]->setEnabled(true);

    // Colour and mesh pick the batch, so changing them moves the renderer.
    blue.setColor(kRed);
    EXPECT_EQ(drawn(*box, kRed), 4u);
    // Blue was the only renderer in its batch, so moving it out removes the batch as well.
    EXPECT_EQ(world.findBatch(*box, kBlue), nullptr);
    ballR.setMesh(box);
    EXPECT_EQ(drawn(*box, kRed), 5u);
    EXPECT_EQ(world.batches().size(), 1u);
    ballR.setMesh(nullptr);
    EXPECT_EQ(ballR.batch(), nullptr);
    // A renderer without a mesh belongs to no batch and is not counted, so five become four
    // although the component is still enabled.
    EXPECT_EQ(world.rendererCount(), 4u);
}

TEST_F(City, DisabledInactiveAndDestroyedRenderersDropOut) {
    // One row per way of dropping out. Where bringBack is null, drop destroys the renderer, and
    // the reference passed to it must not be used afterwards.
    struct Case {
        const char* what;
        std::function<void(Engine&, MeshRenderer&)> drop;
        std::function<void(Engine&, MeshRenderer&)> bringBack;  // null when gone for good
    };
    const Case cases[] = {
        {"disabled", [](Engine&, MeshRenderer& r) { r.setEnabled(false); },
         [](Engine&, MeshRenderer& r) { r.setEnabled(true); }},
        {"object deactivated", [](Engine&, MeshRenderer& r) { r.gameObject().setActive(false); },
         [](Engine&, MeshRenderer& r) { r.gameObject().setActive(true); }},
        {"parent deactivated",
         [](Engine&, MeshRenderer& r) { r.transform().parent()->gameObject().setActive(false); },
         [](Engine&, MeshRenderer& r) { r.transform().parent()->gameObject().setActive(true); }},
        {"object destroyed",
         [](Engine& e, MeshRenderer& r) {
             e.destroy(r.gameObject());
             e.frame(0.02f);
         },
         nullptr},
        {"parent destroyed",
         [](Engine& e, MeshRenderer& r) {
             e.destroy(r.transform().parent()->gameObject());
             e.frame(0.02f);
         },
         nullptr},
        {"component destroyed",
         [](Engine& e, MeshRenderer& r) {
             e.destroy(r);
             e.frame(0.02f);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each renderer on a lot of its own, so a parent case touches one renderer only.
        GameObject& street = e.activeScene().createObject("street");
        auto lot = [&](const char* name) { return &e.activeScene().createObject(name, &street); };
        MeshRenderer& a = prop("a", box, kRed, lot("lot a"));
        MeshRenderer& b = prop("b", box, kRed, lot("lot b"));
        MeshRenderer& lone = prop("lone", ball, kBlue, lot("lot lone"));
        // The handle can tell whether the renderer still exists, which a plain reference cannot
        // once the renderer has been destroyed.
        Handle<MeshRenderer> hl(lone);
        ASSERT_EQ(world.rendererCount(), 3u);

        // The two drops cover both outcomes for a batch: lone is the only ball, so its batch must
        // vanish, while a shares a batch with b, which must stay behind alone.
        c.drop(e, lone);
        EXPECT_EQ(world.findBatch(*ball, kBlue), nullptr) << "an emptied batch is removed";
        EXPECT_EQ(world.rendererCount(), 2u);
        c.drop(e, a);
        ASSERT_EQ(drawn(*box, kRed), 1u);
        EXPECT_EQ(world.findBatch(*box, kRed)->renderers.front(), &b);
        if (c.bringBack) {
            c.bringBack(e, a);
            c.bringBack(e, lone);
            EXPECT_EQ(world.rendererCount(), 3u);
            EXPECT_EQ(drawn(*ball, kBlue), 1u);
        } else {
            EXPECT_FALSE(hl);
        }
        // Clears away whatever this case left, including b, so the next case again starts from
        // zero and counts three renderers.
        e.destroy(street);
        e.frame(0.02f);
        EXPECT_EQ(world.rendererCount(), 0u);
        EXPECT_TRUE(world.batches().empty());
    }
}

TEST_F(City, WorldMatricesFollowTheObjectAndItsParents) {
    GameObject& truck = e.activeScene().createObject("truck");
    MeshRenderer& cab = prop("cab", box, kRed, &truck);
    cab.transform().setLocalPosition({0, 1, 2});
    std::vector<Mat4> m;
    world.findBatch(*box, kRed)->gatherMatrices(m);
    ASSERT_EQ(m.size(), 1u);
    // Column 3 of a matrix holds its translation, which here is the cab's local position because
    // the truck has not moved yet.
    EXPECT_EQ(Vec3(m[0][3]), Vec3(0, 1, 2));

    truck.transform().setPosition({10, 0, 0});
    truck.transform().setLocalScale({2, 2, 2});
    // The vector is passed in again without being cleared; m[0] must hold the new matrix, so the
    // call refills it instead of appending.
    world.findBatch(*box, kRed)->gatherMatrices(m);
    // The truck's scale applies to the cab's offset before its position is added: (0, 1, 2) * 2 +
    // (10, 0, 0) = (10, 2, 4).
    EXPECT_EQ(Vec3(m[0][3]), Vec3(10, 2, 4));
    EXPECT_EQ(m[0], cab.transform().localToWorldMatrix());
}

TEST_F(City, AReplacedWorldLeavesNoDanglingRegistrations) {
    MeshRenderer& r = prop("crate", box, kRed);
    Light& sun = e.activeScene().createObject("sun").addComponent<Light>();
    // The fixture's world member refers to the service removed here, so the rest of the test reads
    // only fresh.
    e.removeService<RenderWorld>();
    RenderWorld& fresh = e.addService<RenderWorld>();
    // A new world does not pick up renderers that already exist; they join it when they are next
    // enabled, as the end of this test shows.
    EXPECT_EQ(fresh.rendererCount(), 0u);
    EXPECT_EQ(r.batch(), nullptr);
    r.setEnabled(false);  // must not reach the old world
    sun.setEnabled(false);
    r.setEnabled(true);
    sun.setEnabled(true);
    EXPECT_EQ(fresh.rendererCount(), 1u);
    EXPECT_EQ(fresh.mainLight(), &sun);
}

// Does not use the City fixture, because that one adds a world. Each call here would normally
// touch a batch and must cope with having none.
TEST(RenderWorldAbsent, RenderersWorkWithoutAWorld) {
    Engine e;
    auto& r = e.activeScene().createObject("prop").addComponent<MeshRenderer>(
        primitiveMesh(PrimitiveShape::Cone), kRed);
    r.setColor(kBlue);
    r.setEnabled(false);
    r.setEnabled(true);
    EXPECT_EQ(r.batch(), nullptr);
    // The matrix is available without a world; the object was never moved, so its translation is
    // zero.
    EXPECT_EQ(Vec3(r.worldMatrix()[3]), Vec3(0.0f));
}

TEST_F(City, TheFirstEnabledLightIsTheSun) {
    EXPECT_EQ(world.mainLight(), nullptr);
    GameObject& o = e.activeScene().createObject("sun");
    o.transform().setEulerAngles({0, 90, 0});
    Light& sun = o.addComponent<Light>();
    Light& fill = e.activeScene().createObject("fill").addComponent<Light>();
    EXPECT_EQ(world.lights().size(), 2u);
    EXPECT_EQ(world.mainLight(), &sun);
    // A yaw of 90 degrees turns forward onto +x, so the light must point along kRight.
    EXPECT_NEAR(glm::distance(sun.direction(), kRight), 0.0f, 1e-5f);
    o.setActive(false);
    // Deactivating the object takes its light out of the running, and the next one created takes
    // over.
    EXPECT_EQ(world.mainLight(), &fill);
}

}  // namespace
}  // namespace engine
