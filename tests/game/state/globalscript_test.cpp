// The run state a fresh game starts with, what a reset of the statics restores, and what a
// scene switch keeps.
#include <gtest/gtest.h>

#include "game/screens/hud/level_goals.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

// Run on a fresh engine and again after a reset, so both have to meet the same list. Most values
// start at zero or false, but runLevel starts at 1.
void expectInitialValues(engine::Engine& engine) {
    const LevelState& level = levelOf(engine);
    EXPECT_EQ(level.score(), 0.0f);
    EXPECT_EQ(level.runLevel, 1);
    EXPECT_EQ(level.spawnPoint, 0);
    EXPECT_EQ(level.pedestriansEaten, 0);
    EXPECT_EQ(level.animalsEaten, 0);
    EXPECT_EQ(level.busesDestroyed, 0);
    EXPECT_EQ(level.buildingsDestroyed, 0);
    EXPECT_EQ(level.animalsOrBusesTarget, 0);
    EXPECT_EQ(level.pedestriansOrBuildingsTarget, 0);
    EXPECT_EQ(level.points, 0);
    EXPECT_EQ(level.totalPoints, 0);
    EXPECT_FALSE(level.pedestrianAlarm);
    EXPECT_FALSE(level.creatureMoving);
    Session& run = sessionOf(engine);
    for (Family f : kFamilies) {
        EXPECT_EQ(run.creature(f), 0);
        EXPECT_EQ(run.shownCreature(f), 0);
    }
    EXPECT_EQ(walletOf(engine).balance(), 0);
    // These are static members that belong to no engine, so a value left by one test would reach
    // the next without a reset.
    EXPECT_EQ(LevelGoals::currentscore, 0);
    EXPECT_EQ(LevelGoals::currentLevelscore, 0);
    EXPECT_FALSE(LevelScreen::instance);
    EXPECT_FALSE(level.checkTarget);
}

class SharedState : public GameTest {};

TEST_F(SharedState, StartsAtTheInitialValuesAndTheResetRestoresThem) {
    expectInitialValues(engine);
    // Dirties a static so that the second check has something to restore; 99 must be back to 0.
    LevelGoals::currentLevelscore = 99;
    resetStatics();
    expectInitialValues(engine);
}

TEST_F(SharedState, SurvivesASceneSwitch) {
    // Both scenes are built empty, so the values checked below cannot come from anything a scene
    // creates.
    engine.sceneList().add(0, "A", [](engine::Scene&) {});
    engine.sceneList().add(1, "B", [](engine::Scene&) {});
    engine.loadSceneNow("A");
    setLevelScore(engine, 3.5f);
    levelOf(engine).spawnPoint = 4;
    sessionOf(engine).shownCreature(Family::Snake) = 2;
    engine.loadScene("B");
    frames(2);
    // Without a completed switch the values would survive trivially, so the test stops here if B
    // is not the active scene.
    ASSERT_EQ(engine.activeScene().name(), "B");
    EXPECT_EQ(levelOf(engine).score(), 3.5f);
    EXPECT_EQ(levelOf(engine).spawnPoint, 4);
    EXPECT_EQ(sessionOf(engine).shownCreature(Family::Snake), 2);
}

}  // namespace
}  // namespace game::test
