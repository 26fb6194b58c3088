#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.hpp"
#include "nav_fixture.hpp"

namespace engine::test {
namespace {

TEST(NavMeshBake, FloorIsWalkableAndTheWallIsCutOut) {
    NavWorld w;
    ASSERT_TRUE(w.baked);
    const NavMesh& mesh = *w.nav.navMesh();
    EXPECT_GT(mesh.polygonCount(), 0);

    // Table: probe point, search radius across, whether the mesh is there.
    struct Probe {
        Vec3 point;
        float radius;
        bool onMesh;
    };
    const Probe probes[] = {
        {{-8.0f, 0.0f, 0.0f}, 0.1f, true},   // open floor beside the wall
        {{0.0f, 0.0f, 12.0f}, 0.1f, true},   // past the wall's end
        {{0.0f, 0.0f, 0.0f}, 0.3f, false},   // under the wall
        {{0.7f, 0.0f, 4.0f}, 0.1f, false},   // closer to the wall than the agent radius
        {{30.0f, 0.0f, 0.0f}, 2.0f, false},  // off the floor
        {{-8.0f, 8.0f, 0.0f}, 0.1f, false},  // far above it
    };
    for (const Probe& p : probes) {
        const auto hit = mesh.samplePosition(p.point, p.radius, 2.0f);
        EXPECT_EQ(hit.has_value(), p.onMesh) << p.point.x << "," << p.point.y << "," << p.point.z;
        // The ground is met where it is, not a voxel above it.
        if (hit) {
            EXPECT_NEAR(hit->y, 0.0f, 0.05f);
        }
    }
}

TEST(NavMeshBake, EveryPolygonCarriesAWalkFlag) {
    NavWorld w;
    const dtNavMesh& mesh = *w.nav.navMesh()->detourMesh();
    int polys = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p, ++polys)
            EXPECT_NE(tile->polys[p].flags, 0) << "tile " << i << " polygon " << p;
    }
    EXPECT_EQ(polys, w.nav.navMesh()->polygonCount());
}

TEST(NavMeshBake, PathsGoRoundTheWall) {
    NavWorld w;
    const NavMesh& mesh = *w.nav.navMesh();
    const std::vector<Vec3> path = mesh.findPath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f});
    ASSERT_GE(path.size(), 3u);
    for (const Vec3& c : path) EXPECT_FALSE(insideWall(c, 0.4f)) << c.x << "," << c.z;
    // Round either end of the wall: about 2 * sqrt(8^2 + 8.5^2).
    const float len = mesh.pathLength({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f});
    EXPECT_GT(len, 22.0f);
    EXPECT_LT(len, 25.0f);
}

TEST(NavMeshBake, OnlyActiveSourcesCountAndRebuildPicksUpChanges) {
    NavWorld w;
    w.scene.find("Wall")->setActive(false);
    ASSERT_TRUE(w.nav.rebuild());
    EXPECT_NEAR(w.nav.navMesh()->pathLength({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}), 16.0f, 0.1f);

    w.scene.find("Floor")->setActive(false);
    EXPECT_FALSE(w.nav.rebuild());
    EXPECT_FALSE(w.nav.hasNavMesh());
    EXPECT_FALSE(w.nav.samplePosition({-8.0f, 0.0f, 0.0f}, 1.0f));
}

TEST(NavMeshBake, TurnedAndRaisedSourcesBakeWhereTheyStand) {
    Engine e;
    Scene& s = e.activeScene();
    // A ramp-free raised deck, turned 90 degrees: 10 m along z once turned, at 3 m.
    GameObject& deck = s.createObject("Deck");
    deck.transform().setPosition({20.0f, 3.0f, 0.0f});
    deck.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    deck.addComponent<NavMeshSource>(NavMeshShape::box({10.0f, 0.5f, 4.0f}));
    const auto mesh = NavMesh::bake(s);
    ASSERT_FALSE(mesh->empty());
    EXPECT_TRUE(mesh->samplePosition({20.0f, 3.25f, 4.0f}, 0.1f, 0.5f));
    EXPECT_FALSE(mesh->samplePosition({24.0f, 3.25f, 0.0f}, 0.1f, 0.5f));
    const auto top = mesh->samplePosition({20.0f, 3.25f, 0.0f}, 0.1f, 0.5f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 3.25f, 0.2f);
}

}  // namespace
}  // namespace engine::test
