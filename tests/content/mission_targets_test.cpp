/*
 * Fills the five level groups with mission targets on a bare scene and checks what each group
 * holds, how a target is set up, how it is marked, what an absent group reports and where a
 * collapse is heard. The fixture gives each test the same reserved places, and place() creates the
 * groups, fills them and stores them in groups, so a test calls it before touching that array. The
 * groups come out inactive, so a test that needs a live target switches its group on first, and
 * runs frames before it reads the map or the beacon.
 */
#include <gtest/gtest.h>

#include "content/engine_services.hpp"
#include "content/missions/mission_targets.hpp"
#include "engine/audio/clip_factory.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "engine/ui/minimap.hpp"
#include "game/rules/mission_beacon.hpp"
#include "game/rules/mission_targets.hpp"
#include "game/world/city/level_sounds.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

using content::missions::kGroups;
using engine::GameObject;

class MissionTargetPlacement : public GameTest {
  protected:
    // Null until place() fills it; index g is the group named "Leveling" plus g.
    std::array<GameObject*, kGroups> groups{};
    content::missions::ReservedPlaces places;

    MissionTargetPlacement() {
        content::installEngineServices(engine);
        // Stands lie along z = 20 and lots along z = -20, ten apart, so no two places coincide:
        // stand 2 is at (20, 0, 20) and lot 2 at (20, 0, -20). A target put in the wrong place
        // therefore fails the position checks.
        for (int i = 0; i < content::missions::kBusStands; ++i)
            places.busStands[i].position = {10.0f * i, 0, 20};
        for (int i = 0; i < content::missions::kBuildingLots; ++i)
            places.buildingLots[i].position = {10.0f * i, 0, -20};
    }
    content::missions::MissionTargets place() {
        // The hold spans both the creation of the groups and their filling.
        auto hold = engine.holdHooks();
        for (int g = 0; g < kGroups; ++g)
            groups[g] = &scene().createObject("Leveling" + std::to_string(g));
        auto targets = content::missions::placeMissionTargets(scene(), groups, places);
        hold.end();
        return targets;
    }
    template <class T>
    static int count(GameObject& group) {
        int n = 0;
        // Looks at direct children only; a target nested deeper would not be counted.
        for (auto* child : group.transform().children())
            if (child->gameObject().getComponent<T>()) ++n;
        return n;
    }
};

TEST_F(MissionTargetPlacement, EachGroupHoldsWhatItsLevelsNeedAndWaitsInactive) {
    auto targets = place();
    EXPECT_EQ(targets.buses.size(), 4u);
    EXPECT_EQ(targets.buildings.size(), 5u);
    // Indexed by group: group 1 has two buses, group 4 one bus and two buildings. The rows add up
    // to the 4 and 5 checked above, so a change here must keep both in step.
    const int buses[] = {1, 2, 0, 0, 1};
    const int buildings[] = {0, 0, 1, 2, 2};
    for (int g = 0; g < kGroups; ++g) {
        EXPECT_FALSE(groups[g]->activeSelf()) << g;
        EXPECT_EQ(count<MissionTargetBus>(*groups[g]), buses[g]) << g;
        EXPECT_EQ(count<MissionTargetBuilding>(*groups[g]), buildings[g]) << g;
    }
    // Every reserved place is used once, where the city put it.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(targets.buses[i]->transform().position(), places.busStands[i].position);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(targets.buildings[i]->transform().position(), places.buildingLots[i].position);
}

TEST_F(MissionTargetPlacement, ATargetStandsKinematicWithItsWobbleOff) {
    auto targets = place();
    // The lists run in group order, so the last bus and the last building both belong to group 4.
    groups[4]->setActive(true);
    for (MissionTarget* t : {static_cast<MissionTarget*>(targets.buses[3]),
                             static_cast<MissionTarget*>(targets.buildings[4])}) {
        ASSERT_NE(t->getComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(t->getComponent<engine::Rigidbody>()->isKinematic());
        ASSERT_NE(t->getComponent<engine::MeshCollider>(), nullptr);
        EXPECT_TRUE(t->getComponent<engine::MeshCollider>()->enabled());
        ASSERT_NE(t->getComponent<engine::RotationTween>(), nullptr);
        EXPECT_FALSE(t->getComponent<engine::RotationTween>()->enabled());
        EXPECT_TRUE(t->BuildingExplosionEffect);
    }
}

// The radiation signal: a pulsing beacon over each target and a marker on the minimap, both
// showing only while the target's group is active.
TEST_F(MissionTargetPlacement, TargetsAreMarkedOnTheMapAndByAPulsingBeacon) {
    auto targets = place();
    auto& map = scene().createObject("Map").addComponent<engine::Minimap>();
    frames(1);
    EXPECT_TRUE(map.blips().empty()) << "inactive groups show nothing";
    // Group 3 holds two buildings and no bus, hence two blips. Group 2 took buildings[0], so the
    // first blip is buildings[1].
    groups[3]->setActive(true);
    frames(1);
    ASSERT_EQ(map.blips().size(), 2u);
    EXPECT_EQ(&map.blips()[0].marker->target(), &targets.buildings[1]->transform());

    auto* beacon = targets.buildings[1]->gameObject().getComponentInChildren<MissionBeacon>();
    ASSERT_NE(beacon, nullptr);
    float smallest = 1e9f, largest = 0;
    // Samples 90 frames of 0.02, which is 1.8 seconds of pulsing, and keeps the extremes of the
    // scale.
    for (int i = 0; i < 90; ++i) {
        frames(1, 0.02f);
        const float s = beacon->transform().localScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_GT(largest - smallest, 0.5f) << "it swells and shrinks";

    // A destroyed target leaves the map.
    engine.destroy(targets.buildings[1]->gameObject());
    frames(1);
    EXPECT_EQ(map.blips().size(), 1u);
}

TEST_F(MissionTargetPlacement, AMissingGroupIsNamed) {
    auto hold = engine.holdHooks();
    // Only group 3 is null, with real groups on both sides, so the message has to carry the right
    // index.
    for (int g = 0; g < kGroups; ++g)
        groups[g] = g == 3 ? nullptr : &scene().createObject("Leveling" + std::to_string(g));
    try {
        content::missions::placeMissionTargets(scene(), groups, places);
        // Reached only when nothing was thrown; an exception of another type escapes the catch and
        // fails the test too.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "mission targets: group 3 (leveling[3]) is missing");
    }
    hold.end();
}

TEST_F(MissionTargetPlacement, ACollapseSoundsWhereTheTargetStands) {
    auto hold = engine.holdHooks();
    auto& audio = scene().createObject("AudioHandler").addComponent<LevelSounds>();
    audio.HouseCollisionClip = engine::toneClip("house", 110, 2.0f);
    hold.end();
    auto targets = place();
    groups[4]->setActive(true);
    for (MissionTarget* t : {static_cast<MissionTarget*>(targets.buses[3]),
                             static_cast<MissionTarget*>(targets.buildings[4])}) {
        // Silences the source first, since no frame runs between the two rounds and the first
        // target's sound could otherwise satisfy the second check.
        audio.HousesoundSource->stop();
        t->playCollapseSound();
        EXPECT_TRUE(audio.HousesoundSource->isPlaying());
        EXPECT_EQ(audio.HousesoundSource->transform().position(), t->transform().position());
    }
}

}  // namespace
}  // namespace game::test
