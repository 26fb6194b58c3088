// A first run from the main menu to a started level, by taps, on the game's own menu scenes.
#include "game/screens/menus/daily_reward_panel.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

using FirstRun = MenuTest;

// Drives the menus by taps and judges the result from the active objects, the keys in `store` and
// the scene name. The long walk goes through reward, city, family, creature and level, and each
// stage needs the one before it, since a tap throws when its button is not active or not usable.
// The two shorter tests stay on the main menu and cover the daily reward and the exit dialog with
// its links.
TEST_F(FirstRun, FromTheMainMenuToLevelOneInChallengeMode) {
    open("MainMenu_ZR");
    EXPECT_EQ(label("Coins", "MainScreen"), "0");
    // A reward waits on the very first start: the panel opens by itself.
    ASSERT_TRUE(shown("DailyRewardPanel"));
    tap("ClaimButton");
    EXPECT_EQ(store.getInt(keys::Score), 500);
    EXPECT_EQ(store.getInt(keys::dayno), 1);
    EXPECT_EQ(label("Coins", "MainScreen"), "500");
    EXPECT_TRUE(shown("Received", "Day1"));
    tap("CloseButton");
    EXPECT_FALSE(shown("DailyRewardPanel"));

    tap("PlayButton", "MainScreen");
    EXPECT_TRUE(shown("LoadingPanel"));
    seconds(2);
    ASSERT_EQ(sceneName(), "Player_Selection_ZR");

    // The city: pick, confirm, wait for the family screen.
    EXPECT_TRUE(shown("EnvSelection"));
    EXPECT_FALSE(shown("GoToonCity"));
    tap("ToonCityCard");
    EXPECT_TRUE(shown("ToonCityCardGlow"));
    tap("GoToonCity");
    EXPECT_TRUE(shown("CityLoading"));
    // Runs 451 frames, about 7.5 s, which is short of the 8 s wait. The further second brings it
    // to 512 frames, about 8.5 s, so the two checks bracket the moment of the change.
    seconds(7.5f);
    EXPECT_FALSE(shown("ModeSelection")) << "the family screen waits 8 seconds";
    seconds(1);
    ASSERT_TRUE(shown("ModeSelection"));
    EXPECT_EQ(store.getInt(keys::ENV1), 1);
    EXPECT_EQ(store.getInt(keys::ENV2), 0);

    // The family: dinosaurs, preselected.
    EXPECT_EQ(store.getInt(keys::dino_Mode), 1);
    tap("Next", "ModeSelection");
    seconds(8.5f);
    ASSERT_TRUE(shown("DINOSAURSPanel"));
    EXPECT_TRUE(shown("Rex"));
    EXPECT_EQ(label("Caption", "DINOSAURSPanel"), "Rex  1 / 10");

    // The creature: dinosaur 0, owned.
    tap("PlayButton", "DINOSAURSPanel");
    EXPECT_EQ(sessionOf(engine).creature(Family::Dino), 0);
    seconds(2);
    ASSERT_EQ(sceneName(), "Level_Selection");

    // Level 1, never having pressed a mode button.
    EXPECT_TRUE(shown("Level1", "DINOSAUR LEVELS"));
    EXPECT_FALSE(shown("Lock", "Level1"));
    tap("PlayButton", "DINOSAUR LEVELS");
    EXPECT_TRUE(shown("DINOSAUR LEVELSLoading"));
    seconds(1);
    ASSERT_EQ(sceneName(), "TestCity1");
    EXPECT_EQ(store.getInt(keys::ChallengeMode), 1);
    EXPECT_EQ(store.getInt(keys::FreeMode), 0);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 1);
    // Starting level 1 unlocks nothing: the count of open levels is still 1.
    EXPECT_EQ(store.getInt(keys::LevelLock), 1);
}

TEST_F(FirstRun, ASecondVisitTheSameDayKeepsThePanelClosed) {
    open("MainMenu_ZR");
    tap("ClaimButton");
    // Opening the scene again rebuilds the menu while the store and the fixed calendar day carry
    // over, so the claim is remembered.
    open("MainMenu_ZR");
    EXPECT_FALSE(shown("DailyRewardPanel"));
    tap("RewardButton");
    tap("ClaimButton");
    EXPECT_EQ(store.getInt(keys::Score), 500) << "one reward per day";
    EXPECT_TRUE(shown("RewardMessage"));
    seconds(5.1f);
    EXPECT_FALSE(shown("RewardMessage"));
}

TEST_F(FirstRun, ExitAsksFirstAndTheLinksNeedANetwork) {
    open("MainMenu_ZR");
    // The reward panel has opened by itself on this empty store, so it is closed before the menu
    // below it is used.
    tap("CloseButton");
    tap("ExitButton");
    ASSERT_TRUE(shown("ExitDialog"));
    tap("NoButton");
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_FALSE(platform().isQuitRequested());

    tap("PrivacyButton");
    tap("MoreGamesButton");
    tap("FeedbackButton");
    EXPECT_EQ(platform().openedURLs().size(), 3u);
    // The count of opened addresses must stay at 3 from here on: the same button that just worked
    // now opens nothing.
    platform().setReachabilityOverride(engine::NetworkReachability::NotReachable);
    tap("FeedbackButton");
    EXPECT_EQ(platform().openedURLs().size(), 3u);

    tap("ExitButton");
    tap("YesButton");
    EXPECT_TRUE(platform().isQuitRequested());
}

}  // namespace
}  // namespace game::test
