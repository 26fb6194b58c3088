#include <gtest/gtest.h>

#include "ui_fixture.hpp"

namespace engine {
namespace {

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// Members initialise in declaration order after the base: mapRect needs the base's canvas, and map
// needs mapRect.
struct MapScene : test::UiScene {
    GameObject& creature = engine.activeScene().createObject("creature");
    RectTransform& mapRect = element("miniMap", {0, 0}, {200, 200});
    Minimap& map = mapRect.gameObject().addComponent<Minimap>();

    MinimapMarker& marker(const char* name, Vec3 at) {
        GameObject& o = engine.activeScene().createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<MinimapMarker>();
    }
};

TEST(Minimap, FollowsItsTargetAndPlacesMarkersAroundIt) {
    MapScene s;
    s.map.unitsPerMeter = 2;
    s.creature.transform().setPosition({10, 0, 20});
    s.map.setTarget(&s.creature.transform());
    // Five metres east at 2 units per metre gives x = 10; the height of 3 plays no part.
    MinimapMarker& bus = s.marker("bus", {15, 3, 20});

    auto blips = s.map.blips();
    ASSERT_EQ(blips.size(), 1u);
    EXPECT_EQ(blips[0].marker, &bus);
    expectNear(blips[0].mapPosition, {10, 0}, "east of the creature");
    EXPECT_TRUE(blips[0].inside);

    s.creature.transform().setPosition({15, 0, 80});
    s.engine.frame(0.02f);
    expectNear(s.map.center(), {15, 80}, "followed");
    // (20 - 80) * 2 = -120, past the map's half height of 100. The blip is still listed, just
    // marked as not inside.
    expectNear(s.map.blips()[0].mapPosition, {0, -120}, "now south");
    EXPECT_FALSE(s.map.blips()[0].inside) << "outside the 200 x 200 map";

    // Turning with the creature: facing east, what lies east is up.
    s.map.rotateWithTarget = true;
    s.creature.transform().setPosition({10, 0, 20});
    s.creature.transform().setEulerAngles({0, 90, 0});
    s.engine.frame(0.02f);
    EXPECT_NEAR(s.map.targetHeading(), 90, 1e-3f);
    EXPECT_NEAR(s.map.mapRotation(), 90, 1e-3f);
    // The map has turned by the target's own heading, so the player's arrow points straight up: 90
    // - 90 = 0.
    EXPECT_NEAR(s.map.playerHeading(), 0, 1e-3f);
    expectNear(s.map.blips()[0].mapPosition, {0, 10}, "ahead is up");

    // The map shows on the screen around its rectangle's centre, y down.
    expectNear(s.map.screenPosition({0, 10}), {960, 530}, "screen");

    // A gone target leaves the map where it was.
    s.engine.destroy(s.creature);
    s.engine.frame(0.02f);
    EXPECT_EQ(s.map.target(), nullptr);
    expectNear(s.map.center(), {10, 20}, "kept");
}

TEST(Minimap, MarkersTurnOnAndOff) {
    MapScene s;
    s.map.setTarget(&s.creature.transform());
    MinimapMarker& a = s.marker("a", {1, 0, 0});
    MinimapMarker& b = s.marker("b", {0, 0, 2});
    // Asks for the blips afresh each time, so switching a marker takes effect without a frame.
    auto names = [&] {
        std::string out;
        for (const auto& blip : s.map.blips()) out += blip.marker->name();
        return out;
    };
    EXPECT_EQ(names(), "ab");
    a.setEnabled(false);
    EXPECT_EQ(names(), "b");
    b.gameObject().setActive(false);
    EXPECT_EQ(names(), "");
    a.setEnabled(true);
    b.gameObject().setActive(true);
    EXPECT_EQ(names(), "ab") << "back in creation order";

    // A marker may stand for another transform (a child, a moving target).
    GameObject& wheel = s.engine.activeScene().createObject("wheel");
    wheel.transform().setPosition({0, 0, -5});
    b.setTarget(&wheel.transform());
    // Index 1 is b, because a was created first.
    expectNear(s.map.blips()[1].mapPosition, {0, -5}, "marks the wheel");
    s.engine.destroy(wheel);
    s.engine.frame(0.02f);
    expectNear(s.map.blips()[1].mapPosition, {0, 2}, "its own place again");
    s.engine.destroy(a.gameObject());
    s.engine.frame(0.02f);
    EXPECT_EQ(names(), "b");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The ground picture under a turned map: every map position samples the picture where its
// world point lies, and markers out of reach sit on the map's edge in their direction.
TEST(Minimap, TheGroundPictureTurnsWithTheTargetAndFarMarkersKeepToTheEdge) {
    MapScene s;
    s.map.unitsPerMeter = 2;
    s.map.rotateWithTarget = true;
    s.map.groundPicture =
        std::make_shared<Sprite>(Sprite{"ground", 2, 2, std::vector<std::uint8_t>(16)});
    s.map.groundMin = {-100, -50};
    s.map.groundMax = {100, 150};
    s.creature.transform().setPosition({10, 0, 20});
    s.creature.transform().setEulerAngles({0, 90, 0});  // facing east
    s.map.setTarget(&s.creature.transform());

    // Table: map positions and the world points (x, z) under them, facing east.
    const struct {
        Vec2 map;
        Vec2 world;
    } cases[] = {
        {{0, 0}, {10, 20}}, {{0, 20}, {20, 20}}, {{20, 0}, {10, 10}}, {{-20, -20}, {0, 30}}};
    for (const auto& c : cases) {
        expectNear(s.map.worldPoint(c.map), c.world, "under the map");
        const Vec3 w{c.world.x, 0, c.world.y};
        expectNear(s.map.mapPosition(w), c.map, "and back");
        // Across from the west edge, down from the north edge.
        expectNear(s.map.groundUv(c.map), {(c.world.x + 100) / 200, (150 - c.world.y) / 200},
                   "picture");
    }

    MinimapMarker& near = s.marker("near", {30, 0, 20});  // 40 units ahead
    MinimapMarker& far = s.marker("far", {10, 0, -180});  // 400 units to the right
    MinimapMarker& diagonal = s.marker("diag", {210, 0, -180});
    far.keepOnEdge = true;
    (void)near;
    (void)diagonal;
    const auto square = s.map.blips();
    ASSERT_EQ(square.size(), 3u);
    EXPECT_TRUE(square[0].inside);
    expectNear(square[0].edgePosition, square[0].mapPosition, "inside: where it is");
    EXPECT_FALSE(square[1].inside);
    expectNear(square[1].edgePosition, {100, 0}, "on the right side");
    expectNear(square[2].edgePosition, {100, 100}, "through the corner");

    // Round, the map is the disc in its rectangle: the corner is outside it.
    s.map.round = true;
    expectNear(s.map.halfSize(), {100, 100}, "radius");
    const auto round = s.map.blips();
    expectNear(round[2].edgePosition, {70.7107f, 70.7107f}, "on the rim");
    s.marker("corner", {10 + 45, 0, 20 - 45});  // 90 units ahead and to the right
    EXPECT_FALSE(s.map.blips()[3].inside) << "127 units off a 100-unit disc";
}

}  // namespace
}  // namespace engine
