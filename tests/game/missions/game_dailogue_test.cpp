/*
 * Checks what a LevelScreen does when it is created, how it hides and shows its play controls, and
 * how long it stays reachable through its static instance. Creation reads the family mode keys, so
 * the tests write them to the store before building the screen. The fixture wires markers and
 * controls while hooks are held, and releasing the hold lets creation run on the finished
 * references. One test sets a LevelGoals beside the screen to show that the two stay separate
 * objects, joined by a handle.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "game/screens/hud/level_goals.hpp"
#include "game/state/saved_keys.hpp"
#include "game_fixture.hpp"
#include "run_state_access.hpp"

namespace game::test {
namespace {

using engine::GameObject;

// A game-play scene's screen: three family markers (dino marker active in the scene, the other
// two inactive) and the five play controls, built held so that awake sees the references.
class ScreenTest : public GameTest {
  protected:
    GameObject* dino = nullptr;
    GameObject* gorilla = nullptr;
    GameObject* snake = nullptr;
    // Filled in the order of the names in buildScreen(), and the tests rely on the index: 1 is the
    // controls object, 2 the score bar, 4 the stamina bar.
    std::vector<GameObject*> controls;

    LevelScreen& buildScreen() {
        auto hold = engine.holdHooks();
        dino = &scene().createObject("dinoMarker");
        gorilla = &scene().createObject("gorillaMarker");
        gorilla->setActive(false);
        snake = &scene().createObject("snakeMarker");
        snake->setActive(false);
        GameObject& canvas = scene().createObject("canvas");
        LevelScreen* d = &canvas.addComponent<LevelScreen>();
        d->dinosaurMarker = *dino;
        d->gorillaMarker = *gorilla;
        d->snakeMarker = *snake;
        const char* names[] = {"camera", "controls", "score", "pause", "stamina"};
        for (const char* n : names) controls.push_back(&scene().createObject(n));
        d->CameraButton = *controls[0];
        d->Controls = *controls[1];
        d->ScoreBar = *controls[2];
        d->PauseButton = *controls[3];
        d->StaminaBar = *controls[4];
        // The screen's creation hooks run once the hold ends, so the references above must be set
        // before this line.
        hold.end();
        return *d;
    }
};

TEST_F(ScreenTest, CreationMarksOnlyTheChosenFamilyAndPublishesTheScreen) {
    store.setInt(keys::gorilla_Mode, 1);
    // A leftover score from an earlier level: creating the screen must set it back to 0.
    levelOf(engine).points = 7;
    LevelScreen& d = buildScreen();
    EXPECT_TRUE(gorilla->activeSelf());
    EXPECT_TRUE(dino->activeSelf()) << "an unchosen marker keeps its scene state";
    EXPECT_FALSE(snake->activeSelf());
    EXPECT_EQ(LevelScreen::instance.get(), &d);
    EXPECT_EQ(levelOf(engine).points, 0);
}

TEST_F(ScreenTest, NoFamilyKeyMarksNothingButStillPublishes) {
    store.setInt(keys::snake_Mode, 2);  // only exactly 1 counts
    LevelScreen& d = buildScreen();
    EXPECT_FALSE(gorilla->activeSelf());
    EXPECT_FALSE(snake->activeSelf());
    EXPECT_EQ(LevelScreen::instance.get(), &d);
}

TEST_F(ScreenTest, ClearAndShowTheFiveControlsInOrder) {
    LevelScreen& d = buildScreen();
    // One control is switched off beforehand to show that ShowUI() turns on all five and does not
    // restore an earlier state.
    controls[1]->setActive(false);
    d.ClearUI();
    for (GameObject* c : controls) EXPECT_FALSE(c->activeSelf()) << c->name();
    d.ShowUI();
    for (GameObject* c : controls) EXPECT_TRUE(c->activeSelf()) << c->name();

    // The score bar sits in the middle of the list. Checking the first and last controls
    // afterwards shows that the pass went on beyond the gap.
    engine.destroy(*controls[2]);
    frames(1);
    d.ClearUI();  // a missing control is skipped
    EXPECT_FALSE(controls[0]->activeSelf());
    EXPECT_FALSE(controls[4]->activeSelf());
}

// A LevelGoals on its own neither publishes itself as the screen nor resets the points, which stay
// at 5.
TEST_F(ScreenTest, TheCheckerIsNoScreenAndWorksOnTheScreenItNames) {
    store.setInt(keys::dino_Mode, 1);
    store.setInt(keys::snake_Mode, 1);
    levelOf(engine).points = 5;
    auto& handler = scene().createObject("checker").addComponent<LevelGoals>();
    EXPECT_FALSE(LevelScreen::instance) << "the checker is not the scene's screen";
    EXPECT_EQ(levelOf(engine).points, 5);
    // The success hides the controls of the screen it names.
    LevelScreen& screen = buildScreen();
    // The checker acts on the screen through this handle, so it has to be set before
    // ScoreChecker() runs.
    handler.screen = screen;
    handler.ScoreChecker();
    EXPECT_FALSE(controls[1]->activeSelf());
    EXPECT_EQ(LevelScreen::instance.get(), &screen);
}

TEST_F(ScreenTest, InstanceIsGoneOnceItsSceneIsReplaced) {
    // This screen has no markers or controls wired, so its creation must cope with empty
    // references.
    engine.sceneList().add(
        4, "City", [](engine::Scene& s) { s.createObject("screen").addComponent<LevelScreen>(); });
    engine.sceneList().add(1, "MainMenu_ZR", [](engine::Scene&) {});
    engine.loadSceneNow("City");
    EXPECT_TRUE(LevelScreen::instance);
    // Unlike loadSceneNow(), this switch is complete only after the next frame. The old screen is
    // destroyed with its scene, and the handle then reads as null.
    engine.loadScene("MainMenu_ZR");
    frames(1);
    EXPECT_FALSE(LevelScreen::instance);
    EXPECT_EQ(LevelScreen::instance.get(), nullptr);
}

}  // namespace
}  // namespace game::test
