// The level selection scene: locked cards, wraps, the saved level clamped, the jump to the
// highest level, free mode at 9 and 10 unlocked levels, a double press, no city chosen.
#include "game/screens/menus/level_selection.hpp"
#include "engine/core/log.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

class LevelSelect : public MenuTest {
  protected:
    static constexpr const char* kPanel = "DINOSAUR LEVELS";
    // A negative number leaves its key as the store has it, so on a fresh store openWith(-1, -1)
    // means a first use. With `city` false no city key is written here, and the test may set its
    // own.
    void openWith(int unlocked, int current, bool city = true) {
        store.setInt(keys::dino_Mode, 1);
        if (city) store.setInt(keys::ENV1, 1);
        if (unlocked >= 0) store.setInt(keys::LevelLock, unlocked);
        if (current >= 0) store.setInt(keys::CurrentLevel, current);
        open("Level_Selection");
    }
    // Adds one for each card that is active, since find skips inactive objects. A result of 1
    // together with a shown card proves that the other nine are hidden.
    int cardsShown() {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += shown("Level" + std::to_string(i), kPanel);
        return n;
    }
    // Looks the component up on each call, because opening a scene replaces it. It is valid while
    // the dinosaur panel's scene is the active one.
    DinosaurLevels& screen() { return *engine.activeScene().findComponent<DinosaurLevels>(); }
};

TEST_F(LevelSelect, FirstUseOpensOnLevelOneAndWritesBothKeys) {
    openWith(-1, -1);
    EXPECT_TRUE(shown("Level1", kPanel));
    EXPECT_EQ(store.getInt(keys::LevelLock), 1);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 1);
    EXPECT_FALSE(shown("Lock", "Level1"));
    EXPECT_TRUE(shown("PlayButton", kPanel));
}

TEST_F(LevelSelect, OnlyUnlockedCardsOpenAndALockedOneCannotStart) {
    openWith(3, 3);
    EXPECT_TRUE(shown("Level3", kPanel));
    EXPECT_EQ(cardsShown(), 1);
    tap("Next", kPanel);
    ASSERT_TRUE(shown("Level4", kPanel));
    EXPECT_TRUE(shown("Lock", "Level4"));
    EXPECT_TRUE(shown("LockedButton", kPanel));
    EXPECT_FALSE(shown("PlayButton", kPanel));
    // The locked card offers no play button to tap, so the start is asked for directly. The screen
    // itself has to refuse it and leave the saved level at 3.
    screen().Levels(4);
    seconds(1);
    EXPECT_EQ(sceneName(), "Level_Selection");
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 3);
}

TEST_F(LevelSelect, BrowsingWrapsAtBothEnds) {
    openWith(10, 1);
    tap("Previous", kPanel);
    EXPECT_TRUE(shown("Level10", kPanel));
    tap("Next", kPanel);
    EXPECT_TRUE(shown("Level1", kPanel));
    EXPECT_EQ(cardsShown(), 1);
}

TEST_F(LevelSelect, ASavedLevelOutsideOneToTenIsClamped) {
    // The clamped value is also written back: a saved 15 shows card 10 and leaves 10 in the store,
    // and a saved 0 becomes 1.
    const struct {
        int saved;
        const char* card;
        int after;
    } cases[] = {{0, "Level1", 1}, {-4, "Level1", 1}, {15, "Level10", 10}, {10, "Level10", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        openWith(10, c.saved);
        EXPECT_TRUE(shown(c.card, kPanel));
        EXPECT_EQ(cardsShown(), 1);
        EXPECT_EQ(store.getInt(keys::CurrentLevel), c.after);
    }
}

TEST_F(LevelSelect, TheJumpToTheHighestLevelShowsOneCard) {
    openWith(6, 2);
    tap("LatestLevel", kPanel);
    EXPECT_TRUE(shown("Level6", kPanel));
    EXPECT_EQ(cardsShown(), 1);
    EXPECT_TRUE(shown("PlayButton", kPanel));
}

// Nine unlocked levels still give the lock and a message instead of a load; the tenth opens free
// mode. Both sides of the limit run in one test, with the scene reopened in between to read the
// new count.
TEST_F(LevelSelect, FreeModeOpensAtTenUnlockedLevels) {
    openWith(9, 4);
    EXPECT_TRUE(shown("FreeLock", kPanel));
    tap("FreeMode", kPanel);
    EXPECT_TRUE(shown("DINOSAUR LEVELSFreeLocked"));
    EXPECT_FALSE(shown("DINOSAUR LEVELSLoading"));
    tap("DINOSAUR LEVELSFreeLockedOk");

    openWith(10, 4);
    EXPECT_FALSE(shown("FreeLock", kPanel));
    EXPECT_TRUE(DinosaurLevels::checkFreeMode);
    tap("FreeMode", kPanel);
    EXPECT_EQ(store.getInt(keys::FreeMode), 1);
    EXPECT_EQ(store.getInt(keys::ChallengeMode), 0);
    seconds(1);
    EXPECT_EQ(sceneName(), "TestCity1");
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 4) << "free mode keeps the current level";
}

// The two mode keys are exclusive, so starting from a card has to set one and clear the other,
// even when free mode was left on by an earlier session.
TEST_F(LevelSelect, ALevelCardAfterFreeModeIsAChallengeAgain) {
    store.setInt(keys::FreeMode, 1);
    store.setInt(keys::ChallengeMode, 0);
    openWith(5, 2);
    tap("PlayButton", kPanel);
    EXPECT_EQ(store.getInt(keys::ChallengeMode), 1);
    EXPECT_EQ(store.getInt(keys::FreeMode), 0);
}

TEST_F(LevelSelect, ASecondPressWhileLoadingIsIgnored) {
    engine::LogCapture log;
    openWith(5, 2);
    tap("PlayButton", kPanel);
    EXPECT_TRUE(screen().loading());
    // Calls the methods directly, past the buttons, to test the screen's own guard. Levels(1)
    // would be visible as a current level of 1 instead of 2, and freeMode() as a change of mode.
    screen().playButton();
    screen().Levels(1);
    screen().freeMode();
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 2) << "the second press changed nothing";
    seconds(1);
    EXPECT_EQ(sceneName(), "TestCity1");
    EXPECT_EQ(log.count("scene 4 is not"), 0);
}

// Only ENV2 is set, so the start has to pick scene 5, which the fixture registers as TestCity2.
TEST_F(LevelSelect, TheSecondCityLoadsSceneFive) {
    store.setInt(keys::ENV2, 1);
    openWith(1, 1, false);
    tap("PlayButton", kPanel);
    seconds(1);
    EXPECT_EQ(sceneName(), "TestCity2");
}

TEST_F(LevelSelect, WithNoCityTheStartIsRefusedWithAMessage) {
    engine::LogCapture log;
    openWith(3, 1, false);
    tap("PlayButton", kPanel);
    EXPECT_TRUE(shown("DINOSAUR LEVELSNoCity"));
    EXPECT_FALSE(shown("DINOSAUR LEVELSLoading"));
    EXPECT_TRUE(log.contains("no city is chosen"));
    seconds(2);
    EXPECT_EQ(sceneName(), "Level_Selection");
    // The player can leave the message and go back.
    tap("DINOSAUR LEVELSNoCityOk");
    tap("Back", kPanel);
    EXPECT_EQ(sceneName(), "Player_Selection_ZR");
}

// Sets the keys itself instead of using openWith, which would choose the dinosaur family. The
// snakes keep their progress under the _Three keys, so the plain CurrentLevel is never written and
// reads 0.
TEST_F(LevelSelect, EachFamilySeesItsOwnPanelAndKeys) {
    store.setInt(keys::snake_Mode, 1);
    store.setInt(keys::ENV2, 1);
    store.setInt(keys::LevelLock_Three, 2);
    store.setInt(keys::CurrentLevel_Three, 2);
    open("Level_Selection");
    EXPECT_TRUE(shown("SNAKE LEVELS"));
    EXPECT_FALSE(shown("DINOSAUR LEVELS"));
    EXPECT_FALSE(shown("GORILLA LEVELS"));
    EXPECT_TRUE(shown("UrbanCity"));
    EXPECT_FALSE(shown("ToonCity"));
    EXPECT_TRUE(shown("Level2", "SNAKE LEVELS"));
    tap("PlayButton", "SNAKE LEVELS");
    EXPECT_EQ(store.getInt(keys::CurrentLevel_Three), 2);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 0) << "the dinosaur keys are not touched";
}

}  // namespace
}  // namespace game::test
