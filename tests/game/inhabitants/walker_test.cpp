// Pedestrians on the navigation mesh: the range test and its latch, walking the waypoints,
// dying and coming back, the cries for help, and the faults mended in them.
#include "content/inhabitants/inhabitant_rigs.hpp"
#include "engine/physics/joints.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/world/inhabitants/ragdoll_helper.hpp"
#include "inhabitants_fixture.hpp"

namespace game::test {
namespace {

// SetUp builds the level before each test, so the creature is already there when a test places its
// walkers. Tests then move the creature rather than the walker to cross the look radius.
class Walkers : public InhabitantsTest {
  protected:
    void SetUp() override { level(); }
    engine::NavMeshAgent& agentOf(NavMeshMovement& m) {
        return *m.getComponent<engine::NavMeshAgent>();
    }
    engine::Animator& animatorOf(NavMeshMovement& m) { return *m.getComponent<engine::Animator>(); }
    void creatureAt(const Vec3& p) { creature->transform().setPosition(p); }
    float distanceToCreature(NavMeshMovement& m) {
        return glm::distance(m.transform().position(), creature->transform().position());
    }
};

// `increment` is the latch: true while the walker is armed, cleared when the creature comes within
// LookRadius and set again when it leaves. `incremented` counts the entries. `Range` is static, so
// the walkers share one value, while the latch belongs to a single walker.
TEST_F(Walkers, TheRangeTestActsOnceOnEntryAndOnceOnExitAndNotAtTheRadiusItself) {
    NavMeshMovement& man = pedestrian({12, 0, 0}, {});
    steps(2);
    // Exactly at the radius (measured where the mesh put it): nothing changes.
    man.LookRadius = distanceToCreature(man);
    steps(5);
    EXPECT_TRUE(man.increment);
    EXPECT_EQ(man.incremented, 0);
    EXPECT_FALSE(animatorOf(man).getBool("Run"));

    // One unit nearer is enough: the radius was set to the measured distance of about 12, and the
    // creature is now about 11 away.
    creatureAt({1, 0, 0});
    steps(1);
    EXPECT_FALSE(man.increment);
    EXPECT_EQ(man.incremented, 1);
    EXPECT_TRUE(NavMeshMovement::Range);
    EXPECT_TRUE(animatorOf(man).getBool("Run"));
    EXPECT_FLOAT_EQ(agentOf(man).speed(), 5.0f);
    EXPECT_FALSE(man.canMove);
    EXPECT_FALSE(levelOf(engine).pedestrianAlarm) << "raised only for the rest of that frame";
    steps(20);
    EXPECT_EQ(man.incremented, 1) << "the latch holds while the creature stays";

    creatureAt({-30, 0, 0});
    steps(1);
    EXPECT_TRUE(man.increment);
    EXPECT_FALSE(NavMeshMovement::Range);
    EXPECT_TRUE(man.canMove);
    EXPECT_FLOAT_EQ(agentOf(man).speed(), 5.0f) << "it runs on for 3 seconds";
    // With the exit step this makes 150 steps of 0.02 s, exactly 3 s, and the walker still runs.
    // Two more steps bring it to 3.04 s, by which time the delayed Walk must have fired.
    steps(149);
    EXPECT_FLOAT_EQ(agentOf(man).speed(), 5.0f);
    steps(2);
    EXPECT_FLOAT_EQ(agentOf(man).speed(), 3.0f);
    EXPECT_FALSE(animatorOf(man).getBool("Run"));
}

// Entering the range again has to cancel the Walk scheduled on exit, or the walker would slow down
// beside the creature.
TEST_F(Walkers, ComingBackWithinThreeSecondsCancelsThePendingWalk) {
    NavMeshMovement& man = pedestrian({6, 0, 0}, {});
    steps(1);
    creatureAt({-30, 0, 0});
    steps(50);  // out for 1 s: the walk is due in 2 more
    creatureAt({4, 0, 0});
    steps(1);
    EXPECT_FALSE(man.isInvoking("Walk"));
    // 200 steps are 4 s, well past the 2 s the pending Walk had left, so a call that survived
    // would show here as speed 3.
    steps(200);
    EXPECT_FLOAT_EQ(agentOf(man).speed(), 5.0f) << "still running with the creature near";
    EXPECT_TRUE(animatorOf(man).getBool("Run"));
    // One entry at the start and one on the return.
    EXPECT_EQ(man.incremented, 2);
}

// Each case breaks a different link in the search for the creature: no family chosen, no content
// holder published, or a creature index beyond the holder's list. The walker must then leave
// `player` empty and still follow its path.
TEST_F(Walkers, WithoutACreatureToWatchTheRangeTestIsSkippedAndTheWalkGoesOn) {
    enum class Fault { NoFamily, NoHolder, IndexBeyondPlayers };
    for (Fault c : {Fault::NoFamily, Fault::NoHolder, Fault::IndexBeyondPlayers}) {
        SCOPED_TRACE(static_cast<int>(c));
        // Fetched before the holder is forgotten, because the restore below needs it to publish it
        // again.
        LevelContent* holder = levelContent(engine, Family::Dino);
        if (c == Fault::NoFamily) store.setInt(keys::dino_Mode, 0);
        if (c == Fault::NoHolder) engine.require<LevelContents>().forget(Family::Dino);
        if (c == Fault::IndexBeyondPlayers) sessionOf(engine).creature(Family::Dino) = 3;
        NavMeshMovement& man = pedestrian({2, 0, 0}, {{2, 0, 0}, {2, 0, 20}, {2, 0, 40}});
        steps(100);
        EXPECT_FALSE(man.player);
        EXPECT_EQ(man.incremented, 0);
        EXPECT_FALSE(animatorOf(man).getBool("Run"));
        EXPECT_GE(man.pointCount, 1) << "it still walks its waypoints";
        // The walker goes first, then the mode, holder and index are put back whichever case ran,
        // so the next case starts from a working level.
        engine.destroy(man.gameObject());
        store.setInt(keys::dino_Mode, 1);
        if (holder) engine.require<LevelContents>().publish(Family::Dino, *holder);
        sessionOf(engine).creature(Family::Dino) = 0;
        steps(1);
    }
}

TEST_F(Walkers, AWalkerWithoutWaypointsSkipsTheWaypointStep) {
    NavMeshMovement& man = pedestrian({20, 0, 0}, {});
    steps(30);
    EXPECT_EQ(man.destination, nullptr);
    EXPECT_EQ(man.pointCount, 0);
    man.Respawn();  // comes back where it stands
    EXPECT_TRUE(man.gameObject().activeSelf());
}

// The agent holds one destination at a time, and the walker replaces it once it is near enough to
// the current waypoint. `pointCount` is the index of the waypoint being walked to and wraps from 2
// to 0.
TEST_F(Walkers, EachWaypointReachedHandsTheNextOneToTheAgent) {
    const std::vector<Vec3> points{{20, 0, 0}, {20, 0, 30}, {40, 0, 30}};
    NavMeshMovement& man = pedestrian({20, 0, -10}, points);
    ASSERT_EQ(man.pointCount, 0);
    steps(1);
    EXPECT_EQ(man.targertArray.size(), 3u);
    EXPECT_NEAR(agentOf(man).destination().z, 0.0f, 0.3f);
    // Both loops share this counter: the first leg may take 500 steps (10 s), and the whole round
    // must end within 2000 (40 s), so a stuck walker fails the test instead of hanging it.
    int step = 0;
    while (man.pointCount == 0 && step++ < 500) steps(1);
    EXPECT_EQ(man.pointCount, 1);
    EXPECT_NEAR(agentOf(man).destination().z, 30.0f, 0.3f);
    // A waypoint counts as reached from a distance; the walker need not stand on it.
    EXPECT_LT(man.distance, 7.0f);
    while (man.pointCount != 0 && step++ < 2000) steps(1);
    EXPECT_EQ(man.pointCount, 0) << "round again from the last waypoint";
    EXPECT_NEAR(agentOf(man).destination().x, 20.0f, 0.3f);
    EXPECT_NEAR(agentOf(man).destination().z, 0.0f, 0.3f);
}

TEST_F(Walkers, EatenItLeavesItsRagdollAndComesBackTenSecondsLaterAtItsFirstWaypoint) {
    const std::vector<Vec3> points{{30, 0, 30}, {30, 0, 50}};
    NavMeshMovement& man = pedestrian({15, 0, 0}, points);
    steps(2);
    const Vec3 fell = man.transform().position();
    // This call only prepares the death. The walker is deactivated and the ragdoll appears in the
    // following step.
    man.startragdoll(&creature->transform(), 800.0f);
    EXPECT_TRUE(man.gameObject().activeSelf()) << "it dies on the next frame";
    steps(1);
    EXPECT_FALSE(man.gameObject().activeSelf());
    EXPECT_FALSE(man.IsLive);
    GameObject* ragdoll = man.PedsRagdoll.get();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_TRUE(ragdoll->activeSelf());
    EXPECT_LT(glm::distance(ragdoll->transform().position(), fell), 0.5f);
    EXPECT_TRUE(ragdoll->getComponent<RagdollHelper>()->ragdolled());
    steps(50 * 7);  // the ragdoll is cleared after 6 s
    EXPECT_FALSE(ragdoll->activeSelf());
    // 350 + 148 = 498 steps after the death is 9.96 s, just short of the respawn; the three steps
    // below carry it past 10 s.
    steps(50 * 3 - 2);
    EXPECT_FALSE(man.gameObject().activeSelf());
    steps(3);
    ASSERT_TRUE(man.gameObject().activeSelf()) << "the delayed call fired while inactive";
    EXPECT_LT(glm::distance(man.transform().position(), points[0]), 0.3f);
    EXPECT_TRUE(man.IsLive) << "back to life";
    EXPECT_FALSE(man.isDying());
}

TEST_F(Walkers, TheCriesStartWhenTheCreatureIsNoticedAndStopWhenItHasGone) {
    NavMeshMovement& man = pedestrian({8, 0, 0}, {});
    NavMeshMovement& woman = pedestrian({-8, 0, 0}, {}, true);
    // With a radius of 10, a creature at the origin is 8 from both walkers and so in range, while
    // at z = 30 it is about 31 away.
    man.LookRadius = woman.LookRadius = 10.0f;
    steps(1);  // the level places the creature at its spawn point, next to them
    creatureAt({0, 0, 30});
    steps(1);
    // The creature was near for a step, so a cry may already be sounding. Both sources are stopped
    // by hand so that a later sound can only be a new cry.
    audio->HelpSource->stop();
    audio->FemalesoundSource->stop();
    steps(60);
    EXPECT_FALSE(helpPlaying()) << "no cries while the creature is away";
    EXPECT_FALSE(femalePlaying());
    creatureAt({0, 0, 0});
    steps(1);
    EXPECT_TRUE(helpPlaying());
    EXPECT_TRUE(femalePlaying());
    EXPECT_TRUE(man.isInvoking("Civillian_voice"));
    EXPECT_TRUE(woman.isInvoking("Civillian_voice"));
    audio->HelpSource->stop();
    // 51 steps are 1.02 s, just over the delay. With the source stopped above, only the repeating
    // call can have started it again.
    steps(51);  // AIsoundDelay is 1 s
    EXPECT_TRUE(helpPlaying()) << "again a second later";

    creatureAt({0, 0, 60});
    steps(1);
    audio->HelpSource->stop();
    steps(60);
    EXPECT_FALSE(helpPlaying());
    EXPECT_FALSE(man.isInvoking("Civillian_voice"));
}

TEST_F(Walkers, ADeadWalkerIsSilentAndCriesAgainOnceItCameBack) {
    NavMeshMovement& man = pedestrian({30, 0, 0}, {{8, 0, 0}, {8, 0, 1}});
    steps(1);
    man.delayragdoll();
    EXPECT_FALSE(man.IsLive);
    // Range is forced on, so nothing but the walker's own death can keep civilianVoice() silent.
    NavMeshMovement::Range = true;
    man.civilianVoice();
    EXPECT_FALSE(helpPlaying());
    // 501 steps are 10.02 s, past the ten-second respawn. The walker started at x = 30 but returns
    // to its first waypoint at x = 8, where it notices the creature.
    steps(501);  // respawned at (8, 0, 0), next to the creature
    ASSERT_TRUE(man.IsLive);
    steps(2);
    EXPECT_TRUE(helpPlaying());
}

// Delayed calls are looked up by string, so these spellings must match the ones used when
// scheduling or asking isInvoking(), "Civillian_voice" included.
TEST_F(Walkers, DelayedMethodsAreReachableByName) {
    NavMeshMovement& man = pedestrian({30, 0, 0}, {});
    for (const char* name : {"Walk", "Respawn", "delayragdoll", "Civillian_voice", "Delay",
                             "PauseMovement", "ResumeMovement"})
        EXPECT_TRUE(man.callTable().contains(name)) << name;
    steps(1);
    man.PauseMovement();
    EXPECT_TRUE(agentOf(man).isStopped());
    EXPECT_FALSE(man.canMove);
    man.ResumeMovement();
    EXPECT_FALSE(agentOf(man).isStopped());
    EXPECT_TRUE(man.canMove);
}

TEST_F(Walkers, FarAndOutOfViewWalkersThinkLessOften) {
    // The camera stands at z = -10 looking north: one walker in front of it, one behind.
    NavMeshMovement& seen = pedestrian({-20, 0, 40}, {{20, 0, 40}, {-20, 0, 40}});
    NavMeshMovement& behind = pedestrian({-20, 0, -45}, {{20, 0, -45}, {-20, 0, -45}});
    steps(5);
    // `distance` is refreshed when a walker runs its waypoint step, so counting its changes counts
    // how often it thinks. The waypoints lie 40 apart, which keeps the value changing.
    int seenSteps = 0, behindSteps = 0;
    float seenLast = seen.distance, behindLast = behind.distance;
    for (int i = 0; i < 40; ++i) {
        steps(1);
        seenSteps += seen.distance != seenLast;
        behindSteps += behind.distance != behindLast;
        seenLast = seen.distance;
        behindLast = behind.distance;
    }
    // The walker in view thinks on nearly all of the 40 steps. The one behind thinks on one step
    // in four, 40 / 4 = 10, with two either way allowed for where the count begins.
    EXPECT_GE(seenSteps, 38);
    EXPECT_LE(behindSteps, 12);
    EXPECT_GE(behindSteps, 8);
    EXPECT_EQ(agentOf(seen).updateInterval(), 1);
    EXPECT_EQ(agentOf(behind).updateInterval(), 4) << "the crowd moves it less often too";
    // Near again, it is looked after every frame: the creature comes close behind the camera.
    creatureAt(behind.transform().position() + Vec3(0, 0, 15));
    // Four steps cover one whole reduced interval, so the walker has had a turn to notice the
    // creature before counting starts.
    steps(4);
    behindSteps = 0;
    for (int i = 0; i < 20; ++i) {
        steps(1);
        behindSteps += behind.distance != behindLast;
        behindLast = behind.distance;
    }
    EXPECT_GE(behindSteps, 19);
    EXPECT_EQ(agentOf(behind).updateInterval(), 1);
}

}  // namespace
}  // namespace game::test
