// Scene switching: the loading bar, a refused load (a scene the build list lacks), a builder
// that throws, a double press, the self-hiding panels and the button effects in real time.
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/tween/tween_service.hpp"
#include "game/screens/menus/button_effects.hpp"
#include "game/screens/menus/loading_panels.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

// Runs scene loads and timed panels frame by frame on small objects built inside the open main
// menu. The load tests share one loader: a request shows the panel, later frames build the new
// scene, and then either the scene switches or the panel hides and the old scene goes on. The
// remaining tests advance the clock to just before and just after a deadline, with the time scale
// changed where it matters.
class Loading : public MenuTest {
  protected:
    // A scene with a LoadingScreen on a loading panel and its bar.
    LoadingScreen& loader() {
        // The loader sits on the parent and the panel is its child, so hiding the panel does not
        // deactivate the loader. The main menu must be opened first, as the new objects belong to
        // the active scene and go with it.
        open("MainMenu_ZR");
        GameObject& root = engine.activeScene().createObject("Loader");
        GameObject& panel = engine.activeScene().createObject("Panel", &root);
        auto& bar = engine.activeScene().createObject("Bar", &panel).addComponent<engine::Image>();
        panel.setActive(false);
        auto& l = root.addComponent<LoadingScreen>();
        l.load = panel;
        l.filling = bar;
        return l;
    }
};

TEST_F(Loading, TheBarFollowsTheLoadAndTheSwitchComesAfterItIsFull) {
    // A builder in four slices: progress 0.225, 0.45, 0.675, then 0.9 held.
    engine.sceneList().addSliced(8, "Sliced", [](engine::Scene& s) -> engine::BuildTask {
        // Yields 0.25, 0.5, 0.75 and 1.0; the load reports nine tenths of each, which gives the
        // four values above. Each yield ends a slice, so the build spreads over several frames.
        for (int i = 0; i < 4; ++i) {
            s.createObject("Part");
            co_yield (i + 1) / 4.0f;
        }
    });
    LoadingScreen& l = loader();
    // Starts from a paused game, where scaled time stands still. The request has to set the scale
    // back to 1.
    engine.setTimeScale(0.0f);
    l.load_screen(8);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f) << "a load from a pause still runs";
    EXPECT_TRUE(l.load->activeSelf());
    // What each frame draws is the bar as the frame leaves it, while the old scene is shown.
    float last = 0.0f;
    int drawn = 0;
    engine::Image* bar = l.filling.get();
    // The limit of 20 ends the loop even if the switch never comes, and the scene name check then
    // fails.
    for (; drawn < 20; ++drawn) {
        frames(1);
        // Leaves before the bar is read again: it belongs to the old scene and is gone after the
        // switch. The break also skips the increment, so `drawn` counts only frames that showed
        // the old scene.
        if (sceneName() != "MainMenu_ZR") break;
        EXPECT_GE(bar->fillAmount(), last);
        last = bar->fillAmount();
    }
    EXPECT_EQ(sceneName(), "Sliced");
    EXPECT_GE(drawn, 3) << "the bar showed the load's progress";
    EXPECT_FLOAT_EQ(last, 1.0f) << "the full bar is drawn before the switch";
}

TEST_F(Loading, ASceneTheBuildListLacksIsRefusedAndTheGameStays) {
    engine::LogCapture log;
    LoadingScreen& l = loader();
    l.load_screen(42);
    EXPECT_FALSE(l.load->activeSelf()) << "the panel hides again";
    EXPECT_TRUE(log.contains("scene 42 is not in the build list"));
    frames(30);
    EXPECT_EQ(sceneName(), "MainMenu_ZR");
    EXPECT_FALSE(l.loading());
}

TEST_F(Loading, ABuilderThatThrowsLeavesTheGameOnItsScene) {
    engine::LogCapture log;
    engine.sceneList().add(9, "Broken",
                           [](engine::Scene&) { throw std::runtime_error("no ground"); });
    LoadingScreen& l = loader();
    l.load_screen(9);
    // Scene 9 is in the list, so the request is accepted at first; the builder throws during the
    // frames that follow.
    EXPECT_TRUE(l.loading());
    frames(5);
    EXPECT_EQ(sceneName(), "MainMenu_ZR");
    EXPECT_FALSE(l.load->activeSelf());
    EXPECT_TRUE(log.contains("loading scene 9 failed"));
    EXPECT_FALSE(l.loading());
    // And the player may try again.
    engine.sceneList().add(9, "Mended", [](engine::Scene& s) { s.createObject("Ok"); });
    // Works only if the failed load cleared the loading state, since a running load turns a new
    // request away.
    l.load_screen(9);
    frames(3);
    EXPECT_EQ(sceneName(), "Mended");
}

TEST_F(Loading, ASecondPressWhileALoadRunsIsIgnored) {
    engine::LogCapture log;
    LoadingScreen& l = loader();
    l.load_screen(2);
    l.load_screen(3);
    frames(3);
    EXPECT_EQ(sceneName(), "Player_Selection_ZR");
    EXPECT_TRUE(log.contains("already loading"));
}

// The first character appears at once and one more follows every 0.1 s. After 0.25 s two steps
// have passed, giving "Sto"; the next second is more than enough for the rest, and the text then
// stays complete.
TEST_F(Loading, TheLoadingScreenTypesItsLineOneCharacterAtATime) {
    LoadingScreen& l = loader();
    auto& label = engine.activeScene().createObject("Line").addComponent<engine::Text>();
    l.dailog = label;
    l.sentences = "Stomp!";
    l.TypingSpeed = 0.1f;
    l.startChating();
    EXPECT_EQ(label.text, "S");
    seconds(0.25f);
    EXPECT_EQ(label.text, "Sto");
    seconds(1);
    EXPECT_EQ(label.text, "Stomp!");
}

TEST_F(Loading, PanelDelayHidesAfterItsTimeOfScaledTime) {
    open("MainMenu_ZR");
    GameObject& panel = engine.activeScene().createObject("Panel");
    auto& bar = engine.activeScene().createObject("Bar", &panel).addComponent<engine::Image>();
    // Hidden while the component is added and its fields are set, so that the later activation
    // starts the timer with the bar and the 2 s already in place.
    panel.setActive(false);
    auto& delay = panel.addComponent<PanelDelay>();
    delay.Bar = bar;
    delay.TimeDelay = 2.0f;
    int hidden = 0;
    delay.onHidden.addListener([&] { ++hidden; });
    panel.setActive(true);
    seconds(1.9f);
    EXPECT_TRUE(panel.activeSelf());
    // The bar shows elapsed time over the whole delay: 1.9 of 2 s is 0.95. The tolerance takes in
    // the extra frame that seconds() adds.
    EXPECT_NEAR(bar.fillAmount(), 0.95f, 0.03f);
    seconds(0.2f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(hidden, 1);
    // Shown again it starts over; paused it stays.
    panel.setActive(true);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
    engine.setTimeScale(0.0f);
    // Five seconds is well past the delay, but at scale 0 no scaled time passes, so the panel must
    // remain.
    seconds(5);
    EXPECT_TRUE(panel.activeSelf());
}

// The delay is the component's own, with nothing set here; the checks at about 7.9 and 8.1 s
// enclose it.
TEST_F(Loading, TheAdvertisementPanelHidesAfterEightSeconds) {
    open("MainMenu_ZR");
    GameObject& panel = engine.activeScene().createObject("AdPanel");
    panel.setActive(false);
    panel.addComponent<AdLoadingPanel>();
    panel.setActive(true);
    seconds(7.9f);
    EXPECT_TRUE(panel.activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Loading, ButtonsSlideInWhilePausedOrSlowed) {
    // Both effects must run on unscaled time. At scale 0.3 the 0.55 s below would count as only
    // about 0.17 s, and at 0 as nothing, yet both buttons have to arrive.
    for (float scale : {0.0f, 0.3f}) {
        SCOPED_TRACE(scale);
        open("MainMenu_ZR");
        GameObject& row = engine.activeScene().createObject("Row");
        GameObject& drop = engine.activeScene().createObject("Drop", &row);
        drop.transform().setLocalPosition({40, TweenButtons::kStartY, 0});
        drop.setActive(false);
        drop.addComponent<TweenButtons>();
        GameObject& slide = engine.activeScene().createObject("Slide", &row);
        slide.transform().setLocalPosition({-500, 10, 0});
        slide.setActive(false);
        // `value` is the x to reach, so the button slides from -500 to 120 while its y of 10 stays
        // put.
        slide.addComponent<ButtonTweening>().value = 120;
        engine.setTimeScale(scale);
        drop.setActive(true);
        slide.setActive(true);
        seconds(0.55f);
        EXPECT_NEAR(drop.transform().localPosition().y, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(drop.transform().localPosition().x, 40.0f);
        EXPECT_NEAR(slide.transform().localPosition().x, 120.0f, 1e-3f);
        EXPECT_FLOAT_EQ(slide.transform().localPosition().y, 10.0f);
        // Hidden halfway down, the drop starts again from the top.
        drop.setActive(false);
        EXPECT_FLOAT_EQ(drop.transform().localPosition().y, TweenButtons::kStartY);
        // Restores normal time before the next pass opens the menu again.
        engine.setTimeScale(1.0f);
    }
}

}  // namespace
}  // namespace game::test
