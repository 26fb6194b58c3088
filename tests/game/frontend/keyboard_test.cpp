// The menus without touch: arrows move the highlight, Enter presses, Escape goes back, and the
// same with a pad; an open dialog takes the keys from the screen under it.
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/ui/ui_navigator.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

class Keyboard : public MenuTest {
  protected:
    void key(engine::Key k) {
        auto& in = engine.require<engine::Input>();
        in.setKey(k, true);
        frames(1);
        in.setKey(k, false);
        frames(1);
    }
    void pad(engine::PadButton b) {
        auto& in = engine.require<engine::Input>();
        in.setPadButton(b, true);
        frames(1);
        in.setPadButton(b, false);
        frames(1);
    }
    std::string highlighted(const std::string& screen) {
        auto* nav = must(screen).getComponent<engine::UiNavigator>();
        return nav && nav->highlighted() ? nav->highlighted()->gameObject().name() : "";
    }
};

TEST_F(Keyboard, TheMainMenuByKeys) {
    store.setInt(keys::MyDailyReward, 2099001);
    open("MainMenu_ZR");
    key(engine::Key::DownArrow);
    EXPECT_EQ(highlighted("MainScreen"), "PlayButton") << "the first key shows the highlight";
    key(engine::Key::DownArrow);
    EXPECT_EQ(highlighted("MainScreen"), "RewardButton");
    key(engine::Key::UpArrow);
    key(engine::Key::UpArrow);
    EXPECT_EQ(highlighted("MainScreen"), "FeedbackButton") << "wraps to the last";
    // Escape is the screen's back: the exit question, which then has the keys.
    key(engine::Key::Escape);
    ASSERT_TRUE(shown("ExitDialog"));
    key(engine::Key::Escape);
    EXPECT_FALSE(shown("ExitDialog")) << "Escape on the dialog is its No";
    EXPECT_FALSE(platform().isQuitRequested());
    // Enter presses the highlighted button; the highlight stayed on the last link.
    key(engine::Key::DownArrow);
    EXPECT_EQ(highlighted("MainScreen"), "PlayButton");
    key(engine::Key::Enter);
    EXPECT_TRUE(shown("LoadingPanel"));
    seconds(2);
    EXPECT_EQ(sceneName(), "Player_Selection_ZR");
}

TEST_F(Keyboard, TheSelectionScreensByPad) {
    open("Player_Selection_ZR");
    pad(engine::PadButton::DPadDown);
    EXPECT_EQ(highlighted("EnvSelection"), "ToonCityCard");
    pad(engine::PadButton::South);
    EXPECT_TRUE(shown("GoToonCity"));
    // Picking the card hands the keys to the city's go control.
    ASSERT_EQ(highlighted("EnvSelection"), "GoToonCity");
    // The keys' ring and the picked card's frame are told apart at a glance.
    const auto colour = [&](const std::string& name, const std::string& under) {
        return must(name, under).getComponent<engine::Image>()->color;
    };
    const engine::Color ring = colour("TopEdge", "EnvSelectionHighlight");
    const engine::Color frame = colour("BarTop", "ToonCityCardGlow");
    EXPECT_GT(std::abs(ring.r - frame.r) + std::abs(ring.g - frame.g) + std::abs(ring.b - frame.b),
              0.5f);
    pad(engine::PadButton::South);
    seconds(8.1f);
    ASSERT_TRUE(shown("ModeSelection"));
    // B on the family screen goes back to the cities.
    pad(engine::PadButton::East);
    EXPECT_TRUE(shown("EnvSelection"));
}

TEST_F(Keyboard, LeftAndRightBrowseTheDinosaursThemselves) {
    store.setInt(keys::dino_Mode, 1);
    store.setInt(keys::ENV1, 1);
    open("Player_Selection_ZR");
    key(engine::Key::RightArrow);
    EXPECT_TRUE(shown("Ember"));
    key(engine::Key::LeftArrow);
    key(engine::Key::LeftArrow);
    EXPECT_TRUE(shown("Sovereign"));
    EXPECT_EQ(highlighted("DINOSAURSPanel"), "") << "left and right leave the highlight alone";
    key(engine::Key::Escape);
    EXPECT_TRUE(shown("ModeSelection"));
}

TEST_F(Keyboard, TheLevelSelectionAndItsBackByKeys) {
    store.setInt(keys::dino_Mode, 1);
    store.setInt(keys::ENV1, 1);
    store.setInt(keys::LevelLock, 3);
    store.setInt(keys::CurrentLevel, 1);
    open("Level_Selection");
    // Right moves the highlight to ">", Enter browses.
    for (int i = 0; i < 10 && highlighted("DINOSAUR LEVELS") != "Next"; ++i)
        key(engine::Key::RightArrow);
    ASSERT_EQ(highlighted("DINOSAUR LEVELS"), "Next");
    key(engine::Key::Enter);
    EXPECT_TRUE(shown("Level2", "DINOSAUR LEVELS"));
    key(engine::Key::Escape);
    EXPECT_EQ(sceneName(), "Player_Selection_ZR");
}

}  // namespace
}  // namespace game::test
