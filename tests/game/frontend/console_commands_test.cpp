// The debug console works on the menus through the paths the game itself uses: a method it calls
// is what the button's press calls, a field it sets is what the button then reads, a key it sets
// is what the menu shows.
#include "engine/console/console.hpp"
#include "engine/ui/ui_input.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

constexpr const char* kPlay = "@MenuCanvas/MainScreen/Band/PlayButton";

class ConsoleOnTheMenu : public MenuTest {
  protected:
    ConsoleOnTheMenu() {
        // No daily reward in the way.
        store.setInt(keys::MyDailyReward, 2099001);
        open("MainMenu_ZR");
    }

    std::string run(const std::string& line) { return console.run(line); }

    // A finger on the play button's centre, whether or not it takes presses.
    void pressPlay() {
        const engine::Rect r =
            must("PlayButton", "MainScreen").getComponent<engine::RectTransform>()->screenRect();
        auto& ui = engine.require<engine::UiInput>();
        ui.pointerDown(1, r.center().x, r.center().y);
        ui.pointerUp(1, r.center().x, r.center().y);
        frames(1);
    }

    engine::Console console{engine, {{std::string(keys::Score)}, 1.0f / 60.0f}};
};

TEST_F(ConsoleOnTheMenu, CallingTheButtonsMethodDoesWhatPressingItDoes) {
    tap("PlayButton", "MainScreen");
    const bool loadingAfterTap = shown("LoadingPanel");
    seconds(2);
    const std::string afterTap = sceneName();
    ASSERT_NE(afterTap, "MainMenu_ZR");

    open("MainMenu_ZR");
    EXPECT_EQ(run("call @MainMenu#MainScript_ZR.Play()"),
              "ok: called @MainMenu#MainScript_ZR.Play");
    frames(1);
    EXPECT_EQ(shown("LoadingPanel"), loadingAfterTap);
    seconds(2);
    EXPECT_EQ(sceneName(), afterTap);
}

TEST_F(ConsoleOnTheMenu, AFieldSetIsWhatTheButtonThenReads) {
    EXPECT_EQ(run(std::string("set ") + kPlay + "#Button.interactable false"),
              std::string("ok: ") + kPlay + "#Button.interactable = false");
    pressPlay();
    seconds(2);
    EXPECT_EQ(sceneName(), "MainMenu_ZR");
    EXPECT_FALSE(shown("LoadingPanel"));

    EXPECT_EQ(run(std::string("get ") + kPlay + "#Button.interactable"), "false");
    run(std::string("set ") + kPlay + "#Button.interactable true");
    pressPlay();
    EXPECT_TRUE(shown("LoadingPanel"));
}

TEST_F(ConsoleOnTheMenu, AKeySetIsWhatTheMenuShows) {
    EXPECT_EQ(run("key set Score 1234"), "ok: Score = 1234");
    EXPECT_EQ(store.getInt(keys::Score), 1234);
    open("MainMenu_ZR");
    EXPECT_EQ(label("Coins", "MainScreen"), "1234");
}

}  // namespace
}  // namespace game::test
