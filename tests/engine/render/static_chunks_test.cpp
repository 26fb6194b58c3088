// Still renderers merged into chunks: each thing is drawn exactly once, in a chunk or on its
// own, whatever happens to it (knocked loose, disabled, recoloured, destroyed).
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/draw_snapshot.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"

namespace engine {
namespace {

const Color kBrick{0.7f, 0.3f, 0.2f, 1};

struct Street : ::testing::Test {
    Engine e;
    RenderWorld& world = e.addService<RenderWorld>();
    std::shared_ptr<const Mesh> box = primitiveMesh(PrimitiveShape::Box);
    DrawSnapshot snap;

    GameObject& prop(const Vec3& at, Color color = kBrick, Vec3 scale = Vec3(1.0f)) {
        GameObject& o = e.activeScene().createObject("prop");
        o.transform().setPosition(at);
        o.transform().setLocalScale(scale);
        o.addComponent<MeshRenderer>(box, color);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            e.frame(1.0f / 60.0f);
            snap.build(world, nullptr, e.fixedStepFraction(), e.time());
        }
    }
    void settle() { frames(static_cast<int>(RenderWorld::kSettlePasses) + 1); }

    // How often the box standing at `at` is drawn: instances placed there, plus whole copies
    // of its triangles in the chunks (told apart by where their vertices lie).
    int timesDrawn(const Vec3& at) const {
        int n = 0;
        for (const Mat4& m : snap.matrices)
            if (glm::distance(Vec3(m[3]), at) < 0.5f) ++n;
        for (const StaticChunks::Chunk& c : snap.chunks) {
            // Made from the members' models, as the window client makes them to upload.
            const ChunkGeometry g = c.source->build();
            EXPECT_EQ(g.positions.size(), c.source->vertexCount);
            std::size_t corners = 0;
            for (std::uint32_t i : c.triangles->indices(*c.source))
                if (glm::distance(g.positions[i], at) < 1.0f) ++corners;
            EXPECT_EQ(corners % box->indices.size(), 0u) << "a box cut in part";
            n += static_cast<int>(corners / box->indices.size());
        }
        return n;
    }
    std::size_t chunkTriangles() const {
        std::size_t n = 0;
        for (const StaticChunks::Chunk& c : snap.chunks) n += c.triangles->indexCount / 3;
        return n;
    }
};

TEST_F(Street, StillPropsAreMergedAfterSettlingAndDrawnOnce) {
    const Vec3 places[] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 3}, {200, 0, 40}};
    for (const Vec3& p : places) prop(p);
    frames(1);
    EXPECT_TRUE(snap.chunks.empty()) << "newcomers are drawn on their own until they settle";
    for (const Vec3& p : places) EXPECT_EQ(timesDrawn(p), 1);
    settle();
    EXPECT_TRUE(snap.batches.empty());
    EXPECT_EQ(world.chunks().memberCount(), 4u);
    EXPECT_EQ(snap.chunks.size(), 2u) << "one chunk per cell";
    for (const Vec3& p : places) EXPECT_EQ(timesDrawn(p), 1);
    // The colour is baked into the merged vertices.
    EXPECT_EQ(snap.chunks.front().source->build().colors.front(), kBrick);
}

TEST_F(Street, APropKnockedLooseLeavesItsChunkAndIsDrawnOnItsOwn) {
    e.addService<PhysicsWorld>();
    GameObject& ground = e.activeScene().createObject("ground");
    ground.addComponent<BoxCollider>(Vec3(100, 1, 100), Vec3(0, -0.5f, 0));
    GameObject& loose = prop({0, 3, 0});
    prop({5, 0.5f, 0});
    settle();
    ASSERT_TRUE(loose.getComponent<MeshRenderer>()->merged());
    const std::size_t before = chunkTriangles();

    loose.addComponent<BoxCollider>();
    loose.addComponent<Rigidbody>();
    frames(30);
    const Vec3 now = loose.transform().position();
    ASSERT_LT(now.y, 2.0f) << "it falls";
    EXPECT_FALSE(loose.getComponent<MeshRenderer>()->merged());
    EXPECT_EQ(timesDrawn(now), 1) << "drawn on its own where it is now";
    EXPECT_EQ(timesDrawn({0, 3, 0}), 0) << "and not also where it stood";
    EXPECT_EQ(chunkTriangles(), before - box->triangleCount());
    EXPECT_EQ(timesDrawn({5, 0.5f, 0}), 1) << "its neighbour stays merged";

    // Once it lies still again it stays on its own: it moved.
    frames(120);
    EXPECT_FALSE(loose.getComponent<MeshRenderer>()->merged());
    EXPECT_EQ(timesDrawn(loose.transform().position()), 1);
}

TEST_F(Street, DisabledRecolouredAndDestroyedMembersLeaveTheirChunk) {
    GameObject& hidden = prop({0, 0, 0});
    GameObject& painted = prop({5, 0, 0});
    GameObject& doomed = prop({10, 0, 0});
    prop({15, 0, 0});
    settle();
    ASSERT_EQ(world.chunks().memberCount(), 4u);

    hidden.setActive(false);
    painted.getComponent<MeshRenderer>()->setColor({0.1f, 0.2f, 0.9f, 1});
    e.destroy(doomed);
    frames(1);
    EXPECT_EQ(timesDrawn({0, 0, 0}), 0) << "disabled";
    EXPECT_EQ(timesDrawn({5, 0, 0}), 1) << "recoloured: on its own, in its new colour";
    ASSERT_EQ(snap.batches.size(), 1u);
    EXPECT_EQ(snap.batches.front().color, Color(0.1f, 0.2f, 0.9f, 1));
    EXPECT_EQ(timesDrawn({10, 0, 0}), 0) << "destroyed";
    EXPECT_EQ(timesDrawn({15, 0, 0}), 1);
    EXPECT_EQ(world.rendererCount(), 2u);

    // Shown again, it settles back in; so does the recoloured one, which never moved.
    hidden.setActive(true);
    settle();
    EXPECT_EQ(world.chunks().memberCount(), 3u);
    for (float x : {0.0f, 5.0f, 15.0f}) EXPECT_EQ(timesDrawn({x, 0, 0}), 1);

    // A chunk whose last member went is gone.
    for (const auto& o : e.activeScene().objects()) e.destroy(*o);
    frames(1);
    EXPECT_TRUE(snap.chunks.empty());
    EXPECT_EQ(world.rendererCount(), 0u);
}

TEST_F(Street, MembersLeavingAfterTheMergeLeaveTheOthersVerticesWhereTheyWere) {
    // Each with a model of its own, so that a destroyed member's model goes with it unless the
    // chunk holds it; the chunk keeps no copy of the vertices, and a reader that makes them
    // again after members left (a window uploading anew) must find the others unchanged.
    const Color colors[] = {kBrick, {0.2f, 0.6f, 0.3f, 1}, {0.9f, 0.9f, 0.1f, 1}};
    std::vector<GameObject*> props;
    for (int i = 0; i < 3; ++i) {
        auto own = std::make_shared<Mesh>(makePrimitive(PrimitiveShape::Box));
        GameObject& o = e.activeScene().createObject("prop");
        o.transform().setPosition({5.0f * static_cast<float>(i), 0, 0});
        o.addComponent<MeshRenderer>(std::move(own), colors[i]);
        props.push_back(&o);
    }
    settle();
    ASSERT_EQ(snap.chunks.size(), 1u);
    const auto source = snap.chunks.front().source;

    e.destroy(*props[0]);
    props[2]->setActive(false);
    frames(1);
    ASSERT_EQ(snap.chunks.size(), 1u);
    EXPECT_EQ(snap.chunks.front().source, source) << "leaving changes the index list alone";
    EXPECT_EQ(timesDrawn({0, 0, 0}), 0);
    EXPECT_EQ(timesDrawn({10, 0, 0}), 0);
    EXPECT_EQ(timesDrawn({5, 0, 0}), 1);
    const ChunkGeometry g = source->build();
    for (const std::uint32_t i : snap.chunks.front().triangles->indices(*source)) {
        EXPECT_LT(glm::distance(g.positions[i], Vec3(5, 0, 0)), 1.0f) << i;
        EXPECT_EQ(g.colors[i], colors[1]) << i;
    }
}

TEST_F(Street, WhatIsNotWorthMergingStaysInstanced) {
    // See-through glass, a lane-marked street (dressed from its own scale) and a model whose
    // copies have more vertices in all than the merge takes.
    prop({0, 0, 0}, {1, 1, 1, 0.5f});
    prop({5, 0, 0}).getComponent<MeshRenderer>()->setSurface(Surface::Street);
    auto ball = primitiveMesh(PrimitiveShape::Sphere, kMaxSegments);
    const std::size_t copies = RenderWorld::kMaxMergedVerticesPerModel / ball->vertexCount() + 1;
    for (std::size_t i = 0; i < copies; ++i)
        e.activeScene().createObject("ball").addComponent<MeshRenderer>(ball);
    settle();
    EXPECT_TRUE(snap.chunks.empty());
    EXPECT_EQ(snap.matrices.size(), copies + 2);

    // One copy fewer, and they are merged.
    e.destroy(*e.activeScene().objects().back());
    settle();
    EXPECT_EQ(world.chunks().memberCount(), copies - 1);
}

TEST_F(Street, BuildingsCanFadeAndFlatThingsThrowNoShadow) {
    prop({0, 5, 0}, kBrick, {8, 10, 8}).getComponent<MeshRenderer>()->setSurface(Surface::Windows);
    prop({12, 0, 0}, kBrick, {10, 0.05f, 10});
    settle();
    ASSERT_EQ(snap.chunks.size(), 1u);
    const ChunkTriangles& t = *snap.chunks.front().triangles;
    EXPECT_EQ(t.casterCount, box->indices.size()) << "the slab's triangles come after";
    const auto source = snap.chunks.front().source;
    EXPECT_EQ(t.indexCount, 2 * box->indices.size());
    EXPECT_EQ(t.indices(*source).size(), t.indexCount);
    ASSERT_EQ(t.pieces.size(), 2u);
    const ChunkTriangles::Piece& building = t.pieces.front();
    EXPECT_TRUE(building.fades);
    EXPECT_FALSE(t.pieces.back().fades);
    EXPECT_EQ(building.first, 0u);
    EXPECT_EQ(building.count, box->indices.size());
    EXPECT_EQ(t.pieces.back().first, box->indices.size());
    EXPECT_EQ(Vec3(building.world[3]), Vec3(0, 5, 0));
    EXPECT_EQ(building.boundsMin, Vec3(-4, 0, -4));
    EXPECT_EQ(building.boundsMax, Vec3(4, 10, 4));
    // The merged surfaces go with the vertices.
    EXPECT_EQ(source->build().surfaces[t.indices(*source).front()], Surface::Windows);
}

}  // namespace
}  // namespace engine
