/*
 * Runs a GameManager through simulated frames and checks when a request to fail becomes a visible
 * dialog. A request comes as a creatureDied event or a direct OnFailAfter call, and the frames
 * then carry scaled time past its delay. With a LevelScreen in the scene its panel opens in place
 * of the manager's own dialog, and an outcome already held by LevelEnding keeps both closed. That
 * outcome is static, so the tests rely on the base fixture to reset it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/rules/game_manager.hpp"
#include "game/rules/level_ending.hpp"
#include "game/screens/hud/level_screen.hpp"
#include "game/state/world_events.hpp"
#include "game_fixture.hpp"

namespace game::test {
namespace {

class Manager : public GameTest {
  protected:
    Manager() {
        failDialog = &scene().createObject("FailPanel");
        failDialog->setActive(false);
        manager = &scene().createObject("GameManager").addComponent<GameManager>();
        manager->failDialog = *failDialog;
    }
    // A game-play scene's in-level screen with its failure dialog.
    LevelScreen& addScreen() {
        panel = &scene().createObject("FailedPanel");
        panel->setActive(false);
        auto& screen = scene().createObject("Screen").addComponent<LevelScreen>();
        screen.FailedPanel = *panel;
        return screen;
    }
    // Rounds to the nearest whole frame of 1/60 s, so 1.2 s is 72 frames; the added half keeps a
    // product just under a whole number from losing a frame.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::GameObject* failDialog = nullptr;
    // Stays null until addScreen() is called; tests without it see the manager's own dialog.
    engine::GameObject* panel = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(Manager, ShowsTheFailureDialogAfterTheDelayInScaledTime) {
    // The creature's death reaches the manager as an event.
    engine.require<WorldEvents>().creatureDied.raise(CreatureDied{5.0f});
    engine.setTimeScale(0.5f);
    for (int i = 0; i < 9; ++i) engine.frame(1.0f);  // 9 frames of 1/3 s at half speed: 1.5 s
    EXPECT_FALSE(failDialog->activeSelf());
    engine.setTimeScale(1.0f);
    for (int i = 0; i < 11; ++i) engine.frame(1.0f / 3.0f);  // 3.67 s more: 5.17 s in all
    EXPECT_TRUE(failDialog->activeSelf());
    EXPECT_TRUE(manager->failed());
}

// The first request is due at 5 s and the second, made at 2 s, would be due at 7 s. The dialog is
// up by 5.5 s and is hidden by hand; running on to 10.5 s would expose a second showing. A request
// made after that must be ignored as well.
TEST_F(Manager, AskedTwiceItShowsTheFailureOnce) {
    manager->OnFailAfter(5.0f);
    seconds(2);
    manager->OnFailAfter(5.0f);
    seconds(3.5f);
    ASSERT_TRUE(failDialog->activeSelf());
    failDialog->setActive(false);
    seconds(5);
    EXPECT_FALSE(failDialog->activeSelf()) << "the second request showed it again";
    manager->OnFailAfter(1.0f);
    seconds(2);
    EXPECT_FALSE(failDialog->activeSelf());
}

TEST_F(Manager, ItOpensTheInLevelFailureDialogThroughTheOneEndingLatch) {
    addScreen();
    manager->OnFailAfter(1.0f);
    seconds(1.2f);
    EXPECT_TRUE(panel->activeSelf()) << "the in-level failure dialog";
    EXPECT_FALSE(failDialog->activeSelf()) << "not a dialog of its own";
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Failed);
    // Scaled time stands still from here on, so a further wait in scaled time would not run out.
    EXPECT_EQ(engine.timeScale(), 0.0f);
}

TEST_F(Manager, ALevelAlreadyCompletedShowsNoFailure) {
    addScreen();
    // The level ends before the failure is asked for, so the later request must neither open a
    // dialog nor replace the outcome. ASSERT, because the rest proves nothing if the latch
    // refused.
    ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Completed, "the test's success"));
    manager->OnFailAfter(1.0f);
    seconds(1.2f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(failDialog->activeSelf());
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
}

}  // namespace
}  // namespace game::test
