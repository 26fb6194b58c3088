// Enemy units: the catch of the creature and its timeline to the failure dialog, pedestrians
// caught on the way, the markers, and the faults mended in the catch.
#include <cmath>

#include "content/inhabitants/inhabitant_rigs.hpp"
#include "engine/navigation/path_mover.hpp"
#include "game/rules/level_ending.hpp"
#include "game/world/inhabitants/enemy_ai.hpp"
#include "inhabitants_fixture.hpp"

namespace game::test {
namespace {

class Enemies : public InhabitantsTest {
  protected:
    void SetUp() override {
        level();
        panel = &scene().createObject("FailedPanel");
        panel->setActive(false);
        screen->FailedPanel = *panel;
        screen->Controls = *controls;
        steps(1);  // the creature stands on its spawn point
    }
    // A unit patrolling east to west along z = `z`, 40 m from the creature unless told.
    EnemyAI& unit(float z = 40.0f, const std::string& name = "EnemyUnit") {
        GameObject& a = scene().createObject("A");
        a.transform().setPosition({-20, 0, z});
        GameObject& b = scene().createObject("B");
        b.transform().setPosition({20, 0, z});
        auto hold = engine.holdHooks();
        GameObject& o = content::inhabitants::buildEnemyUnit(scene(), name, {&a, &b}, 0);
        hold.end();
        return *o.getComponent<EnemyAI>();
    }
    // Moves the unit onto the creature: its trigger catches it at the next step.
    void meet(EnemyAI& e, const Vec3& offset = {0, 0, 2}) {
        e.transform().setPosition(creature->transform().position() + offset);
    }
    engine::Animator& animatorOf(EnemyAI& e) { return *e.getComponent<engine::Animator>(); }
    float cameraAngle(EnemyAI& e) {
        const Vec3 d = e.camera->transform().position() - e.transform().position();
        return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
    }
    // Frames of 1/50 s of real time until the time scale is `scale`; the count.
    int realFramesUntil(float scale, int limit = 2000) {
        int n = 0;
        while (engine.timeScale() != scale && n < limit) {
            frames(1, 0.02f);
            ++n;
        }
        return n;
    }
    GameObject* panel = nullptr;
};

TEST_F(Enemies, ACaughtCreatureSeesHalfSpeedThenIdleThenTheOrbitThenTheFailureDialog) {
    EnemyAI& e = unit();
    steps(1);
    meet(e);
    steps(1);
    // At once: the model gone, the attack, the unit stopped and facing it, the play screen
    // cleared, its camera on.
    EXPECT_FALSE(creature->transform().getChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(animatorOf(e).isName("Attack3"));
    EXPECT_TRUE(e.getComponent<engine::PathMover>()->isStopped());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(e.camera->activeSelf());
    EXPECT_EQ(engine.timeScale(), 0.5f);
    const Vec3 facing = e.transform().forward();
    EXPECT_LT(facing.z, -0.9f) << "it turned to look at the creature";

    // Three seconds of real time at half speed, then "Idle" at full speed.
    const int halfSpeedFrames = realFramesUntil(1.0f);
    EXPECT_NEAR(halfSpeedFrames, 150, 2);
    EXPECT_TRUE(animatorOf(e).isName("Idle"));
    EXPECT_FALSE(e.CompletionCamera);
    const float angle0 = cameraAngle(e);
    steps(50);
    EXPECT_TRUE(e.CompletionCamera) << "the orbit starts after a second";
    EXPECT_NEAR(cameraAngle(e), angle0, 2.0f);
    steps(50);
    float turned = std::fmod(cameraAngle(e) - angle0 + 720.0f, 360.0f);
    EXPECT_NEAR(std::min(turned, 360.0f - turned), 60.0f, 3.0f) << "60 degrees a second";
    EXPECT_LT(glm::distance(e.camera->transform().position(), e.transform().position()), 20.0f);
    EXPECT_FALSE(panel->activeSelf());
    steps(152);  // 4 s of orbit in all
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine.timeScale(), 0.0f);
    const float frozen = cameraAngle(e);
    steps(50);
    EXPECT_FLOAT_EQ(cameraAngle(e), frozen) << "the orbit stops with the game";
}

TEST_F(Enemies, WomenPassThroughMenVanishAndComeBackAndNoneCount) {
    EnemyAI& e = unit(40.0f);
    NavMeshMovement& woman = pedestrian({50, 0, 0}, {{50, 0, 0}, {50, 0, 60}}, true);
    NavMeshMovement& man = pedestrian({-50, 0, 0}, {{-50, 0, 0}, {-50, 0, 60}});
    steps(2);
    e.getComponent<engine::PathMover>()->stop();
    meet(e, woman.transform().position() - creature->transform().position());
    steps(2);
    EXPECT_TRUE(woman.gameObject().activeSelf());
    EXPECT_FALSE(animatorOf(e).isName("Attack3"));
    meet(e, man.transform().position() - creature->transform().position());
    steps(2);
    EXPECT_FALSE(man.gameObject().activeSelf());
    EXPECT_TRUE(animatorOf(e).isName("Attack3"));
    EXPECT_TRUE(man.PedsRagdoll->activeSelf()) << "knocked down where it stood";
    e.transform().setPosition({0, 0, 80});
    steps(500);
    EXPECT_TRUE(man.gameObject().activeSelf());
    EXPECT_LT(glm::distance(man.transform().position(), Vec3(-50, 0, 0)), 0.5f);
    EXPECT_EQ(levelOf(engine).pedestriansEaten, 0);
    EXPECT_EQ(engine.timeScale(), 1.0f) << "catching pedestrians ends nothing";
    EXPECT_FALSE(EnemyAI::catcher);
}

TEST_F(Enemies, AMaleAnimalWithoutAWalkerIsLeftAlone) {
    EnemyAI& e = unit();
    steps(1);
    GameObject& ram = victim("Ram", "Male", {30, 0, 30});
    e.getComponent<engine::PathMover>()->stop();
    e.transform().setPosition({30, 0, 31});
    steps(2);
    EXPECT_TRUE(ram.activeSelf());
    EXPECT_EQ(e.checkName, "Ram");
}

TEST_F(Enemies, PlayersMarkersStayOnAndTheOthersGoOffWithinTwoSeconds) {
    EnemyAI& e = unit();
    GameObject& mine = marker(creature->name(), e.Players);
    GameObject& shortOne = marker(creature->name(), e.Pedestrians);  // longer than animals
    marker("Cow", e.animals);
    steps(1);
    meet(e);
    steps(1);
    EXPECT_TRUE(mine.activeSelf());
    EXPECT_TRUE(shortOne.activeSelf());
    steps(60);  // 2 s of game time at half speed is 4 s of frames; run past it
    steps(150);
    EXPECT_FALSE(shortOne.activeSelf()) << "each array is cleaned over its own length";
    steps(300);
    EXPECT_TRUE(mine.activeSelf()) << "the clean-up leaves the Players markers on";
    EXPECT_TRUE(e.callTable().contains("animalsDisable"));
}

TEST_F(Enemies, OnlyTheFirstCatchActs) {
    EnemyAI& first = unit(40.0f, "First");
    EnemyAI& second = unit(60.0f, "Second");
    steps(1);
    meet(first, {0, 0, 2});
    steps(1);
    // The first unit's trigger lets go and catches again; a second unit catches too.
    meet(first, {0, 0, 30});
    steps(2);
    meet(first, {0, 0, 2});
    meet(second, {0, 0, -2});
    steps(2);
    EXPECT_EQ(first.runningSequences(), 1);
    EXPECT_EQ(second.runningSequences(), 0);
    EXPECT_FALSE(second.camera->activeSelf());
    EXPECT_FALSE(second.getComponent<engine::PathMover>()->isStopped());
    EXPECT_EQ(EnemyAI::catcher.get(), &first);
    realFramesUntil(0.0f);
    EXPECT_TRUE(panel->activeSelf());
    // Closed and resumed: nothing opens it again.
    panel->setActive(false);
    engine.setTimeScale(1.0f);
    steps(500);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Enemies, ACatchAfterTheLevelWasWonOpensNoFailureDialog) {
    for (bool viaTarget : {true, false}) {
        SCOPED_TRACE(viaTarget);
        EnemyAI& e = unit();
        steps(1);
        if (viaTarget) {
            store.setInt(keys::ChallengeMode, 1);
            levelOf(engine).checkTarget = true;  // levels 1 to 3: the target is met
        } else
            ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Completed, "the test's success"));
        meet(e);
        steps(1);
        EXPECT_TRUE(creature->transform().getChild(0)->gameObject().activeSelf());
        EXPECT_EQ(e.runningSequences(), 0);
        EXPECT_EQ(engine.timeScale(), 1.0f);
        steps(400);
        EXPECT_FALSE(panel->activeSelf());
        engine.destroy(e.gameObject());
        levelOf(engine).checkTarget = false;
        steps(1);
    }
}

TEST_F(Enemies, InFreePlayACreatureThatMetTheOldEatingTargetIsStillCaught) {
    // Free play keeps the level key of the last challenge level: here level 1, whose target (one
    // animal) the first meal meets.
    store.setInt(keys::ChallengeMode, 0);
    store.setInt(keys::FreeMode, 1);
    setLevel(1);
    levelOf(engine).animalsOrBusesTarget = 1;
    VictimEater& e = eating();
    marker("Cow", e.animals);
    GameObject& cow = victim("Cow", "Male", {0, 0, 0.9f});
    steps(1);
    engine.destroy(cow);
    steps(1);
    ASSERT_TRUE(levelOf(engine).checkTarget) << "the meal met the old target";

    EnemyAI& unitThatCatches = unit();
    steps(1);
    meet(unitThatCatches);
    steps(1);
    EXPECT_FALSE(creature->transform().getChild(0)->gameObject().activeSelf());
    EXPECT_EQ(unitThatCatches.runningSequences(), 1);
    EXPECT_EQ(engine.timeScale(), 0.5f);
    realFramesUntil(0.0f);
    EXPECT_TRUE(panel->activeSelf()) << "the failure dialog ends the level";
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Failed);
}

TEST_F(Enemies, WithoutTheScreenTheSequenceRunsAndEndsQuietly) {
    EnemyAI& e = unit();
    engine.destroy(screen->gameObject());
    steps(1);
    meet(e);
    steps(1);
    EXPECT_EQ(e.runningSequences(), 1);
    realFramesUntil(1.0f);
    steps(300);
    EXPECT_EQ(e.runningSequences(), 0);
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(Enemies, TheSequenceEndsWithTheUnit) {
    EnemyAI& e = unit();
    steps(1);
    meet(e);
    steps(1);
    // The catch happened: its sequence runs, at half speed, the creature's model gone.
    ASSERT_EQ(e.runningSequences(), 1);
    EXPECT_EQ(engine.timeScale(), 0.5f);
    EXPECT_FALSE(creature->transform().getChild(0)->gameObject().activeSelf());
    e.gameObject().setActive(false);
    steps(500);
    EXPECT_EQ(e.runningSequences(), 0);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace game::test
