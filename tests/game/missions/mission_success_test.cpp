/*
 * Strikes the mission targets and checks how blows turn into counters, score and a completed
 * level. Contacts are handed straight to the target's collision handler, so nothing has to move or
 * touch, and time is played only to let wobbles, removals and the ending run out. The fifth blow
 * from the head destroys a target and raises its counter. Once the counters meet the level's
 * targets the level ends by itself, without the test calling the screen's check.
 */
#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "game/rules/level_ending.hpp"
#include "level_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

class MissionTargets : public LevelTest {
  protected:
    // Looked up by name on each call, so it finds the head of the current scene. It must not be
    // called before startLevel, as the result is dereferenced unchecked.
    GameObject& head() { return *engine.find("Head"); }
    void hit(MissionTarget& target, GameObject& by) {
        engine::Collision c;
        c.gameObject = &by;
        target.onCollisionEnter(c);
    }
    // All blows land without a frame between them, so the count may not depend on time passing
    // from one to the next.
    void blows(MissionTarget& target, int n) {
        for (int i = 0; i < n; ++i) hit(target, head());
    }
    void startMissionLevel(int levelNumber) {
        choose(Family::Gorilla, levelNumber);
        startLevel();
        statement().startMission();
    }
};

TEST_F(MissionTargets, FourBlowsWobbleTheFifthCollapses) {
    startMissionLevel(4);
    MissionTargetBus& bus = *level.targets.buses[0];
    GameObject& busObject = bus.gameObject();
    auto& wobble = *bus.getComponent<engine::RotationTween>();
    ASSERT_TRUE(busObject.activeInHierarchy()) << "level 4 shows group 0";

    for (int i = 1; i <= 4; ++i) {
        hit(bus, head());
        EXPECT_TRUE(wobble.enabled()) << "blow " << i;
        // Slightly over a second, so that the wobble has ended before the next blow starts it
        // again.
        play(1.02f);
        EXPECT_FALSE(wobble.enabled()) << "the wobble stops a second later";
    }
    EXPECT_EQ(levelOf(engine).busesDestroyed, 0);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 0.0f);
    EXPECT_TRUE(bus.getComponent<engine::Rigidbody>()->isKinematic());

    engine::LogCapture log;
    hit(bus, head());
    EXPECT_EQ(levelOf(engine).busesDestroyed, 1);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 100.0f);
    EXPECT_EQ(textOf(screen().busesCountText), "1");
    EXPECT_TRUE(log.contains("value is:1"));
    EXPECT_TRUE(wobble.enabled());
    EXPECT_FALSE(bus.getComponent<engine::Rigidbody>()->isKinematic()) << "it drops";
    EXPECT_FALSE(bus.getComponent<engine::MeshCollider>()->enabled());
    engine::GameObject* blast = engine.find("BuildingExplosion");
    ASSERT_NE(blast, nullptr);
    // Handles are used because both objects are about to be destroyed: a handle then tests false,
    // where a plain pointer would dangle.
    Handle<GameObject> gone(busObject), blastGone(*blast);
    // 2.9 seconds is short of the three the target stays, and the next 0.2 goes past it.
    play(2.9f);
    EXPECT_TRUE(gone) << "the target stays 3 seconds";
    play(0.2f);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(blastGone);
}

TEST_F(MissionTargets, OnlyTheHeadStrikes) {
    startMissionLevel(4);
    MissionTargetBus& bus = *level.targets.buses[0];
    GameObject& tail = *engine.find("Tail");
    // Six contacts are one more than a collapse needs, so a count of 0 can only come from who
    // struck. The creature's root object does not count as the head either.
    for (int i = 0; i < 6; ++i) hit(bus, tail);
    hit(bus, *creature(Family::Gorilla));
    EXPECT_EQ(bus.AttackingHit, 0);
    EXPECT_EQ(levelOf(engine).busesDestroyed, 0);
}

TEST_F(MissionTargets, ContactsAfterTheFifthOnlyWobble) {
    startMissionLevel(5);
    MissionTargetBus& bus = *level.targets.buses[1];
    // The hit count goes on to 7, but the collapse belongs to the fifth blow alone, so there is
    // one bus and 100 points, not three times that.
    blows(bus, 7);
    EXPECT_EQ(bus.AttackingHit, 7);
    EXPECT_EQ(levelOf(engine).busesDestroyed, 1);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 100.0f);
}

// A bus the scene left without its rotation tween, body or mesh still counts (each part is
// used only if present), like a building.
TEST_F(MissionTargets, ABusMissingItsPartsStillCounts) {
    startMissionLevel(4);
    engine::LogCapture log;
    // The object gets the target component and nothing else, so each part the collapse looks for
    // is absent.
    auto& bare = scene().createObject("BareBus").addComponent<MissionTargetBus>();
    blows(bare, 5);
    EXPECT_EQ(levelOf(engine).busesDestroyed, 1);
    EXPECT_TRUE(log.contains("BareBus has no rotation tween"));
    EXPECT_TRUE(log.contains("BareBus has no rigid body"));
    EXPECT_TRUE(log.contains("BareBus has no mesh collider"));
    auto& building = scene().createObject("BareBuilding").addComponent<MissionTargetBuilding>();
    blows(building, 5);
    EXPECT_EQ(levelOf(engine).buildingsDestroyed, 1);
    EXPECT_FALSE(log.contains("BareBuilding has no"));
    play(0.1f);
}

TEST_F(MissionTargets, LevelEightCompletesWithTheBusThenTheBuilding) {
    startMissionLevel(8);
    ASSERT_TRUE(level.groups[0]->activeSelf());
    ASSERT_TRUE(level.groups[2]->activeSelf());
    EXPECT_FALSE(level.groups[1]->activeSelf());
    blows(*level.targets.buses[0], 5);
    // Longer than the three second ending delay, so an ending started by the bus alone would have
    // shown.
    play(4.0f);
    EXPECT_TRUE(active(screen().Controls)) << "one of two targets: the level goes on";
    EXPECT_FALSE(active(screen().CompletePanel));
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::None);

    blows(*level.targets.buildings[0], 5);
    EXPECT_FALSE(active(screen().Controls)) << "the controls go at once";
    EXPECT_EQ(textOf(screen().buildingsCountText), "1");
    play(2.98f);
    EXPECT_FALSE(active(screen().CompletePanel));
    play(0.04f);
    EXPECT_TRUE(active(screen().CompletePanel));
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.3f);
}

TEST_F(MissionTargets, LevelFiveNeedsTheSecondBusNotABuilding) {
    startMissionLevel(5);
    // Level 5 does not show this group, so it is switched on by hand to have a building to
    // destroy.
    level.groups[2]->setActive(true);
    blows(*level.targets.buses[1], 5);
    // Two targets are now down in total, but only one is a bus. Level 5 asks for two buses, so a
    // sum of both counters would end it too early.
    blows(*level.targets.buildings[0], 5);
    play(4.0f);
    EXPECT_FALSE(active(screen().CompletePanel));
    blows(*level.targets.buses[2], 5);
    play(3.1f);
    EXPECT_TRUE(active(screen().CompletePanel));
}

}  // namespace
}  // namespace game::test
