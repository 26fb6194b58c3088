/*
 * Drives the level screen on the fixture level through scoring, pausing, completing, restarting
 * and leaving, and checks the panels, stored keys and time scale that result. A test picks a
 * family and level, builds the scene and starts the mission, then sets run values directly and
 * runs frames so the screen can pick them up. An ending is raised either by filling the mission
 * counters or by setting the objective flag, and about three seconds of play must follow before
 * the completion panel shows. Several tests start a second level in the same body, so the store
 * and the run state carry over from one to the next.
 */
#include <cmath>

#include "engine/platform/platform.hpp"
#include "game/rules/level_ending.hpp"
#include "game/screens/hud/completion_camera.hpp"
#include "level_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

class LevelFlow : public LevelTest {
  protected:
    // The choice has to be stored before startLevel, because the level is set up from it. Passing
    // false for challenge plays the level in free mode. Tests that only read what a level shows at
    // its start call choose and startLevel themselves and leave the mission unstarted.
    void startPlaying(Family f, int levelNumber, bool challenge = true) {
        choose(f, levelNumber, challenge);
        startLevel();
        statement().startMission();
    }
    // The mission-target levels end through the screen's own check.
    void meetTargets() {
        // Both counters are set to exactly their targets, so this works whichever of the two a
        // level asks for. On level 4, with targets 1 and 0, it sets one bus and no building.
        levelOf(engine).busesDestroyed = levelOf(engine).animalsOrBusesTarget;
        levelOf(engine).buildingsDestroyed = levelOf(engine).pedestriansOrBuildingsTarget;
        screen().checkSuccess();
    }
    // The effect is found by its position as the second child of the creature, so the order of the
    // children in the fixture matters.
    GameObject* successEffect(Family f) {
        return &creature(f)->transform().children()[1]->gameObject();
    }
};

TEST_F(LevelFlow, TheScoreLabelShowsTheWholeLevelScoreAndCompletionCreditsIt) {
    startPlaying(Family::Dino, 4);
    store.setInt(keys::Score, 40);
    // The fraction is dropped, not rounded: 12.7 shows as 12, and the ending turns 40 into 52.
    setLevelScore(engine, 12.7f);
    frames(1);
    EXPECT_EQ(textOf(checker().SText), "12");
    EXPECT_EQ(LevelGoals::currentscore, 12);
    meetTargets();
    play(3.1f);
    EXPECT_EQ(store.getInt(keys::Score), 52);

    // The store is not cleared between the two runs, so the balance is still 52 when the second
    // level ends.
    startPlaying(Family::Dino, 4);
    setLevelScore(engine, 0.9f);
    frames(1);
    meetTargets();
    play(3.1f);
    EXPECT_TRUE(active(screen().CompletePanel));
    EXPECT_EQ(store.getInt(keys::Score), 52) << "0.9 credits nothing";
}

// Points raised while the level plays reach the wallet through its ending, once, however many
// ending steps run after it.
TEST_F(LevelFlow, TheRaisedScoreIsCreditedOnceThroughTheEnding) {
    startPlaying(Family::Dino, 4);
    store.setInt(keys::Score, 100);
    // The fractions add up before they are dropped: 20 + 10.5 is 30.5, so 30 is credited and the
    // balance goes from 100 to 130.
    levelOf(engine).scored(20.0f);
    levelOf(engine).scored(10.5f);
    frames(1);
    EXPECT_EQ(store.getInt(keys::Score), 100) << "nothing is credited while the level plays";
    meetTargets();
    play(3.1f);
    ASSERT_TRUE(active(screen().CompletePanel));
    EXPECT_EQ(walletOf(engine).balance(), 130);
    // Each of these calls is a further ending step on a level that has already ended. A credit
    // tied to the step and not to the level would pay the 30 points again and move the balance
    // past 130.
    screen().Complete();
    screen().checkSuccess();
    play(3.1f);
    screen().Failed();
    EXPECT_EQ(walletOf(engine).balance(), 130);
}

TEST_F(LevelFlow, AMetEatingObjectiveCompletesTheLevelThreeSecondsLater) {
    startPlaying(Family::Gorilla, 1);
    setLevelScore(engine, 30.0f);
    // Raises the flag by hand in place of an eaten animal. The next frame must consume it, so that
    // one met objective starts one ending, and must hide the controls at once although the panel
    // comes later.
    levelOf(engine).checkTarget = true;
    frames(1);
    EXPECT_FALSE(levelOf(engine).checkTarget);
    EXPECT_FALSE(active(screen().Controls));
    EXPECT_FALSE(active(screen().PauseButton));
    EXPECT_TRUE(successEffect(Family::Gorilla)->activeSelf());
    // The two plays bracket the delay: 2.98 seconds is still short of three, and the further 0.04
    // goes past it.
    play(2.98f);
    EXPECT_FALSE(active(screen().CompletePanel));
    play(0.04f);
    EXPECT_TRUE(active(screen().CompletePanel));
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.3f);
    EXPECT_FALSE(screen().UIcanvas->activeSelf());
    EXPECT_TRUE(screen().canvasCamera->activeSelf());
    // Completing level 1 opens level 2 under the gorilla's own lock key.
    EXPECT_EQ(store.getInt(keys::LevelLock_Two), 2);
    EXPECT_EQ(store.getInt(keys::Score), 30);
}

TEST_F(LevelFlow, FreeModeNeverEndsOnTheObjectiveFlag) {
    startPlaying(Family::Dino, 1, false);
    levelOf(engine).checkTarget = true;
    // Five seconds is well past the three second ending delay, so an ending started by the flag
    // would be visible by now.
    play(5.0f);
    EXPECT_TRUE(active(screen().Controls));
    EXPECT_FALSE(active(screen().CompletePanel));
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::None);
}

TEST_F(LevelFlow, TheCompletionCameraCirclesTheCreatureInSlowMotion) {
    startPlaying(Family::Dino, 4);
    meetTargets();
    play(3.05f);
    ASSERT_TRUE(screen().canvasCamera->activeInHierarchy());
    frames(1, 0.02f);
    EXPECT_FALSE(level.mainCamera->getComponent<engine::Camera>()->enabled());
    const Vec3 centre = creature(Family::Dino)->transform().position();
    // Positions are taken relative to the creature, so the angle and the distance below describe
    // the orbit itself.
    const Vec3 a = screen().canvasCamera->transform().position() - centre;
    frames(50, 0.02f);  // one second of real time at time scale 0.3
    const Vec3 b = screen().canvasCamera->transform().position() - centre;
    // Height is left out and both directions are normalized, so the dot product is the cosine of
    // the angle turned around the vertical axis. The arc cosine has no sign, so the direction of
    // the turn is not checked.
    const float degrees = glm::degrees(std::acos(
        glm::dot(glm::normalize(glm::vec2(a.x, a.z)), glm::normalize(glm::vec2(b.x, b.z)))));
    // One real second at time scale 0.3 is 0.3 scaled seconds, so 18 degrees means 60 degrees per
    // scaled second. A camera that ran on real time would have turned 60 here.
    EXPECT_NEAR(degrees, 18.0f, 0.2f);
    // Equal length and equal height together mean a level circle: the camera neither drifts away
    // nor climbs.
    EXPECT_NEAR(glm::length(b), glm::length(a), 1e-3f);
    EXPECT_NEAR(b.y, a.y, 1e-3f);
}

TEST_F(LevelFlow, PauseStopsTimeAndResumeGivesItBack) {
    startPlaying(Family::Snake, 2);
    EXPECT_EQ(engine.service<engine::Platform>()->sleepTimeout(), engine::ScreenSleep::NeverSleep);
    screen().Pause_btn();
    EXPECT_TRUE(active(screen().PausePanel));
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f) << "Pause_btn only shows the dialog";
    screen().Resume_btn();
    // Unlike Pause_btn, this call also hides the controls and sets the time scale to 0, so
    // Resume_btn has more to undo the second time.
    screen().PauseFromButton();
    EXPECT_TRUE(active(screen().PausePanel));
    EXPECT_FALSE(active(screen().Controls));
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.0f);
    screen().Resume_btn();
    EXPECT_FALSE(active(screen().PausePanel));
    EXPECT_TRUE(active(screen().Controls));
    EXPECT_TRUE(active(screen().ScoreBar));
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
}

// Every way out of a paused (0) or completed (0.3) level starts the next scene at speed 1.
TEST_F(LevelFlow, EveryWayOutStartsTheNextSceneAtNormalSpeed) {
    // One row is one way out of a level. The member pointer names the button to press, and builds
    // is how often the fixture scene must have been built by the end: the start counts as 1, and a
    // restart or next level adds another, while the menu is a different scene and adds none.
    struct Case {
        const char* name;
        bool complete;
        void (LevelScreen::*leave)();
        int builds;
    };
    const Case cases[] = {{"restart while paused", false, &LevelScreen::Restart, 2},
                          {"restart after completion", true, &LevelScreen::Restart, 2},
                          {"menu while paused", false, &LevelScreen::Btn_Main, 1},
                          {"menu after completion", true, &LevelScreen::Btn_Main, 1},
                          {"next after completion", true, &LevelScreen::Btn_Next, 2}};
    for (const Case& c : cases) {
        // The counter is reset before the start, so that builds from earlier rows do not count
        // towards this one.
        level.builds = 0;
        startPlaying(Family::Dino, 4);
        if (c.complete) {
            meetTargets();
            play(3.1f);
            ASSERT_FLOAT_EQ(engine.timeScale(), 0.3f) << c.name;
        } else {
            screen().PauseFromButton();
            ASSERT_FLOAT_EQ(engine.timeScale(), 0.0f) << c.name;
        }
        (screen().*c.leave)();
        // A reload may take several frames, so this waits for the expected build but gives up
        // after ten. For the menu rows the count is already 1 and the loop does not run; the
        // single frame after it is what lets the menu scene load.
        for (int i = 0; i < 10 && level.builds < c.builds; ++i) frames(1);
        frames(1);
        EXPECT_EQ(level.builds, c.builds) << c.name;
        EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f) << c.name;
        if (c.builds == 1) {
            EXPECT_EQ(engine.activeScene().name(), "MainMenu_ZR") << c.name;
        }
    }
}

TEST_F(LevelFlow, TheMainMenuButtonClearsTheFamilyKeys) {
    startPlaying(Family::Gorilla, 3);
    screen().Btn_Main();
    // The level was played with one family, yet the mode key of every family must be back to 0.
    for (Family f : kFamilies) EXPECT_EQ(store.getInt(keys::forFamily(f).mode), 0);
    frames(1);
    EXPECT_EQ(engine.activeScene().name(), "MainMenu_ZR");
}

// The restart steps the run's level counter back and takes the level's own score back; the
// level score is kept per level and does not pile up frame after frame.
TEST_F(LevelFlow, RestartTakesBackThisLevelsScoreOnly) {
    startPlaying(Family::Dino, 2);
    setLevelScore(engine, 1000.5f);
    // The score stays at 1000.5 for all these frames. Adding it up per frame would give 300000
    // where 1000 is expected.
    frames(300);
    EXPECT_EQ(LevelGoals::currentLevelscore, 1000) << "one level's score, not a sum of frames";
    // With the run counter at 3 the restart goes back to 2 and takes off the whole points only:
    // 1000.5 - 1000 leaves 0.5.
    levelOf(engine).runLevel = 3;
    screen().Restart();
    EXPECT_EQ(levelOf(engine).runLevel, 2);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 0.5f);
    frames(2);
    EXPECT_EQ(level.builds, 2);
    EXPECT_EQ(LevelGoals::currentLevelscore, 0) << "a new level starts from 0";

    // At counter 1 the restart changes neither the counter nor the score, so the 7 points stay.
    // The counter is also left alone at 12.
    levelOf(engine).runLevel = 1;
    setLevelScore(engine, 7.0f);
    frames(1);
    screen().Restart();
    EXPECT_EQ(levelOf(engine).runLevel, 1);
    EXPECT_FLOAT_EQ(levelOf(engine).score(), 7.0f);
    levelOf(engine).runLevel = 12;
    screen().Restart();
    EXPECT_EQ(levelOf(engine).runLevel, 12);
}

// Free mode credits its coins at each pause, but only what was scored since the last credit.
TEST_F(LevelFlow, FreeModePausesCreditOnlyWhatIsNew) {
    startPlaying(Family::Dino, 3, false);
    store.setInt(keys::Score, 100);
    setLevelScore(engine, 50.0f);
    frames(1);
    screen().PauseFromButton();
    EXPECT_EQ(store.getInt(keys::Score), 150);
    // A second pause without a resume between them must not credit the 50 points again.
    screen().PauseFromButton();
    screen().Resume_btn();
    screen().PauseFromButton();
    EXPECT_EQ(store.getInt(keys::Score), 150) << "pause and resume earns nothing";
    screen().Resume_btn();
    // This sets the level's total, not an addition. Of the 80 points 50 are already paid, so the
    // next pause credits 30 and 150 becomes 180.
    setLevelScore(engine, 80.0f);
    frames(1);
    screen().PauseFromButton();
    EXPECT_EQ(store.getInt(keys::Score), 180);

    // Challenge-mode pauses credit nothing.
    startPlaying(Family::Dino, 3, true);
    setLevelScore(engine, 20.0f);
    frames(1);
    screen().PauseFromButton();
    EXPECT_EQ(store.getInt(keys::Score), 180);
}

TEST_F(LevelFlow, EachFamilyShowsItsOwnLevelNumber) {
    // The other families' levels are stored first, so a label that read the wrong key would show 4
    // or 9 where the gorilla's 7 is expected.
    store.setInt(keys::CurrentLevel, 4);
    store.setInt(keys::CurrentLevel_Three, 9);
    choose(Family::Gorilla, 7);
    startLevel();
    EXPECT_EQ(textOf(checker().Level), "7");
    choose(Family::Snake, 9);
    startLevel();
    EXPECT_EQ(textOf(checker().Level), "9");
    choose(Family::Dino, 4);
    startLevel();
    EXPECT_EQ(textOf(checker().Level), "4");
}

TEST_F(LevelFlow, TheObjectiveRowsFollowTheLevel) {
    // The lists hold the indexes that must be active; an index that is not listed must be
    // inactive. The two strings are the texts of the two target labels.
    struct Case {
        int level;
        std::vector<int> groups, rows, counters;
        bool pointsBar;
        const char* target;
        const char* target1;
    };
    // Level 8, for example, shows groups 0 and 2, rows 2 and 3 and both counters, hides the points
    // bar, and asks for one of each target.
    const Case cases[] = {
        {1, {}, {0}, {0}, true, "2", "0"},         {2, {}, {1}, {1}, true, "0", "2"},
        {3, {}, {0, 1}, {0, 1}, true, "2", "2"},   {4, {0}, {2}, {0}, false, "1", "0"},
        {5, {1}, {2}, {0}, false, "2", "0"},       {6, {2}, {3}, {1}, false, "0", "1"},
        {7, {3}, {3}, {1}, false, "0", "2"},       {8, {0, 2}, {2, 3}, {0, 1}, false, "1", "1"},
        {9, {4}, {2, 3}, {0, 1}, false, "1", "2"}, {10, {1, 3}, {2, 3}, {0, 1}, false, "2", "2"},
    };
    auto has = [](const std::vector<int>& v, int i) {
        return std::find(v.begin(), v.end(), i) != v.end();
    };
    for (const Case& c : cases) {
        choose(Family::Snake, c.level);
        startLevel();
        // The loops run over all indexes and not just the listed ones, so anything left on by the
        // previous level in the table fails here.
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(level.groups[g]->activeSelf(), has(c.groups, g)) << c.level << " group " << g;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(screen().targets[r]->activeSelf(), has(c.rows, r)) << c.level << " row " << r;
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(screen().checkTargets[k]->activeSelf(), has(c.counters, k))
                << c.level << " counter " << k;
        EXPECT_EQ(screen().pointsBar->activeSelf(), c.pointsBar) << c.level;
        EXPECT_TRUE(active(screen().levelingBar));
        // The labels a level does not write keep the scene's "0".
        EXPECT_EQ(textOf(screen().totalTargetText), c.target) << c.level;
        EXPECT_EQ(textOf(screen().totalTarget1Text), c.target1) << c.level;
        EXPECT_EQ(textOf(screen().pointsText), "0 / 0");
    }
}

TEST_F(LevelFlow, FreeModeHidesTheObjectivesAndKeepsTheLastTargets) {
    // Level 10 sets both targets to 2. The free-mode start that follows must leave them as they
    // are and only hide the display.
    choose(Family::Dino, 10);
    startLevel();
    choose(Family::Dino, 2, false);
    startLevel();
    EXPECT_EQ(levelOf(engine).animalsOrBusesTarget, 2);
    EXPECT_EQ(levelOf(engine).pedestriansOrBuildingsTarget, 2);
    for (auto* h :
         {&screen().StaminaBar, &screen().levelingBar, &screen().infoButton, &screen().pointsBar})
        EXPECT_FALSE((*h)->activeSelf());
    for (GameObject* g : level.groups) EXPECT_FALSE(g->activeSelf());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(LevelFlow, TheBarsTakeTheChosenFamilysPictures) {
    choose(Family::Gorilla, 2);
    // The scene is loaded directly, without startLevel, so that the pictures and the stamina bar's
    // image can be put in place before the next frame runs.
    engine.loadSceneNow("FixtureCity1");
    // Each sprite carries the name of the field it is stored in, so the name found on a bar tells
    // which family's picture was taken. Both families get pictures, so a wrong choice shows up as
    // a wrong name and not as a missing sprite.
    auto picture = [&](const char* name) {
        auto& img = scene().createObject(name).addComponent<engine::Image>();
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        img.sprite = sprite;
        return Handle<engine::Image>(img);
    };
    screen().dinoStamina = picture("dinoStamina");
    screen().dinoBar = picture("dinoBar");
    screen().gorillaStamina = picture("gorillaStamina");
    screen().gorillaBar = picture("gorillaBar");
    auto& staminaImage = screen().StaminaBar->addComponent<engine::Image>();
    frames(1);
    ASSERT_TRUE(staminaImage.sprite);
    EXPECT_EQ(staminaImage.sprite->name, "gorillaStamina");
    EXPECT_EQ(screen().HealthBar->sprite->name, "gorillaBar");
}

}  // namespace
}  // namespace game::test
