/*
 * Checks the rules that decide what follows a finished level: which level unlocks, which is played
 * next and which creature is suggested for the balance. The rules are first called as plain
 * functions, the suggestions on a store in a temporary directory. The later tests complete a level
 * on the fixture, press the next button and count frames until the scene is rebuilt or another one
 * is active. The suggestion depends on the balance after the level's credit, so those tests set
 * the score before completing.
 */
#include <set>

#include "engine/core/log.hpp"
#include "game/rules/level_progression.hpp"
#include "game/screens/menus/dinosaur_screen.hpp"
#include "game/screens/menus/gorilla_screen.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "level_fixture.hpp"
#include "run_state_access.hpp"
#include "temp_dir.hpp"

namespace game::test {
namespace {

TEST(LevelUnlock, OnlyTheHighestOpenLevelUnlocksOneMore) {
    struct Case {
        int current, unlocked, after;
    };
    // Finishing the highest open level opens one more, so 3 of 3 gives 4. Replaying a lower one
    // changes nothing, so 2 of 4 stays 4, and 10 is the top.
    const Case cases[] = {{3, 3, 4},  {2, 4, 4},    {5, 7, 7}, {7, 7, 8},
                          {9, 9, 10}, {10, 10, 10}, {1, 1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(unlockedAfterCompleting(c.current, c.unlocked), c.after)
            << c.current << "/" << c.unlocked;
}

TEST(NextLevel, AfterLevelTenARandomLevelFromOneToNine) {
    std::set<int> seen;
    // A fresh generator per seed makes the run repeatable, and 2000 draws are plenty for each of
    // the nine levels to come up.
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        engine::Random random(seed);
        const int next = nextLevel(10, random);
        EXPECT_GE(next, 1) << seed;
        EXPECT_LE(next, 9) << seed;
        seen.insert(next);
    }
    EXPECT_EQ(seen.size(), 9u) << "every level from 1 to 9 comes up";
    engine::Random random(7);
    // Below level 10 the result is simply the next number, whatever the generator holds.
    for (int l = 1; l <= 9; ++l) EXPECT_EQ(nextLevel(l, random), l + 1);
}

class Suggestions : public ::testing::Test {
  protected:
    // The directory is declared before the store because members are destroyed in reverse order:
    // the store goes first, while its directory still exists.
    TempDir dir{"suggest"};
    engine::PrefsStore store = engine::PrefsStore::open(dir.path() / "save");
    // The balance is both saved and passed in, so the two agree whichever one a rule reads.
    std::optional<int> at(Family f, int balance) {
        store.setInt(keys::Score, balance);
        return suggestedCreature(f, store, balance);
    }
};

TEST_F(Suggestions, DinosaurBands) {
    struct Case {
        int balance;
        std::optional<int> creature;
    };
    // The bands exclude both ends: 500 and 3000 suggest nothing, while 501 and 3001 do. The
    // seventh has no upper end among the balances tried here.
    const Case cases[] = {{500, std::nullopt},  {501, 1},   {2999, 1},
                          {3000, std::nullopt}, {3001, 2},  {7999, 2},
                          {8000, std::nullopt}, {8001, 3},  {12001, 4},
                          {18001, 5},           {29999, 6}, {30000, std::nullopt},
                          {30001, 7},           {900000, 7}};
    for (const Case& c : cases) EXPECT_EQ(at(Family::Dino, c.balance), c.creature) << c.balance;
}

TEST_F(Suggestions, AnOwnedCreatureIsNeverSuggested) {
    // For dinosaurs a stored 1 means owned, the opposite sense of the price keys used further
    // down.
    store.setInt(keys::SelectedHorse(1), 1);
    EXPECT_EQ(at(Family::Dino, 2000), std::nullopt);
    store.setInt(keys::SelectedHorse(7), 1);
    EXPECT_EQ(at(Family::Dino, 40000), std::nullopt);
    // Gorilla and snake keys hold the price still to pay: 0 is owned.
    store.setInt(keys::Animal(1), 0);
    // Gorilla 1 is paid off and gorilla 2 still costs 5000, so nothing is suggested until the
    // balance enters the second band at 10001.
    store.setInt(keys::Animal(2), 5000);
    EXPECT_EQ(at(Family::Gorilla, 5000), std::nullopt);
    EXPECT_EQ(at(Family::Gorilla, 10000), std::nullopt);
    EXPECT_EQ(at(Family::Gorilla, 10001), 2);
    store.setInt(keys::Animal_Snake(1), 3000);
    EXPECT_EQ(at(Family::Snake, 1000), std::nullopt);
    EXPECT_EQ(at(Family::Snake, 1001), 1);
    EXPECT_EQ(at(Family::Snake, 9999), 1);
    EXPECT_EQ(at(Family::Snake, 10001), std::nullopt) << "snake 2 was never priced: owned";
}

// The seventh row reads the balance given, which already holds the credit just made.
TEST_F(Suggestions, TheTopDinosaurRowReadsTheSavedBalance) {
    EXPECT_EQ(at(Family::Dino, 30001), 7);
    EXPECT_EQ(at(Family::Dino, 100), std::nullopt);
}

// The next-level button on the fixture level.
class NextLevelButton : public LevelTest {
  protected:
    void complete(Family f, int levelNumber, int city = 1, float levelScore = 0.0f) {
        choose(f, levelNumber, true, city);
        // The lock is set to the level being played, which makes it the highest open one, so
        // completing it also unlocks the next.
        store.setInt(keys::forFamily(f).levelLock, levelNumber);
        startLevel(city == 1 ? kFirstCity : kSecondCity);
        statement().startMission();
        setLevelScore(engine, levelScore);
        frames(1);
        // Five is more than the mission levels ask for, so one helper can complete any of them.
        levelOf(engine).busesDestroyed = 5;
        levelOf(engine).buildingsDestroyed = 5;
        screen().checkSuccess();
        play(3.1f);
        ASSERT_TRUE(active(screen().CompletePanel));
    }
    // Frames until the fixture scene was built again (or `limit` frames).
    int framesUntilRebuilt(int limit = 2000) {
        const int before = level.builds;
        for (int i = 1; i <= limit; ++i) {
            frames(1, 0.02f);
            if (level.builds != before) return i;
        }
        return -1;
    }
};

TEST_F(NextLevelButton, GoesOnToTheNextLevelOfTheSameCity) {
    complete(Family::Dino, 4, 2);
    screen().Btn_Next();
    EXPECT_FALSE(screen().CompletePanel->activeSelf());
    EXPECT_TRUE(screen().UIcanvas->activeSelf());
    EXPECT_TRUE(active(screen().load)) << "the loading panel shows";
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 5);
    EXPECT_EQ(levelOf(engine).runLevel, 2);
    EXPECT_EQ(levelOf(engine).spawnPoint, 1);
    EXPECT_GT(framesUntilRebuilt(), 0);
    EXPECT_EQ(engine.activeScene().name(), "FixtureCity2");
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(NextLevelButton, AfterLevelTenTheLadderWrapsWithoutASuggestion) {
    for (std::uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        engine.random().seed(seed);
        store.setInt(keys::Score, 40000);  // would suggest dinosaur 7 on any other level
        engine::LogCapture log;
        complete(Family::Gorilla, 10);
        screen().Btn_Next();
        const int next = store.getInt(keys::CurrentLevel_Two);
        EXPECT_GE(next, 1);
        EXPECT_LE(next, 9);
        EXPECT_TRUE(log.contains("new val:" + std::to_string(next)));
        EXPECT_GT(framesUntilRebuilt(), 0) << "straight to the city";
        // A suggestion would have left a creature's number here; 0 means none was made.
        EXPECT_EQ(sessionOf(engine).shownCreature(Family::Gorilla), 0);
    }
}

TEST_F(NextLevelButton, ASuggestionDetoursThroughTheCreatureSelectionAfterTenSeconds) {
    store.setInt(keys::Score, 2990);
    complete(Family::Dino, 2, 1, 11.0f);  // 2990 + 11: dinosaur 2's band starts at 3001
    ASSERT_EQ(store.getInt(keys::Score), 3001);
    screen().Btn_Next();
    EXPECT_EQ(sessionOf(engine).shownCreature(Family::Dino), 2);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 3);
    int switched = -1;
    // Gives up after 20 seconds. If the scene never switches, switched stays -1 and fails the
    // lower bound below.
    for (int i = 1; i <= 1000 && switched < 0; ++i) {
        frames(1, 0.02f);
        if (engine.activeScene().name() == "Player_Selection_ZR") switched = i;
    }
    // The slider fills by a tenth of the scaled time: 10 s, 500 frames of 0.02 s, after the
    // frame the load waits for.
    EXPECT_GE(switched, 500);
    // The narrow upper bound also proves that the slow motion is over: at time scale 0.3 the same
    // ten seconds would take about 1667 frames.
    EXPECT_LE(switched, 504);
}

TEST_F(NextLevelButton, ABalanceBetweenBandsLoadsTheNextLevel) {
    // 2989 + 11 is exactly 3000, which belongs to neither neighbouring band. The limit of 100
    // frames is two seconds, too short for the ten second detour.
    store.setInt(keys::Score, 2989);
    complete(Family::Dino, 2, 1, 11.0f);
    ASSERT_EQ(store.getInt(keys::Score), 3000);
    screen().Btn_Next();
    EXPECT_GT(framesUntilRebuilt(100), 0);
    EXPECT_EQ(sessionOf(engine).shownCreature(Family::Dino), 0);
}

TEST_F(NextLevelButton, TheSpawnCounterCyclesBackAfterNinePresses) {
    for (int press = 1; press <= 9; ++press) {
        complete(Family::Snake, 4);
        screen().Btn_Next();
        // The counter runs from 1 to 8 and the ninth press brings it back to 0. It has to survive
        // the scene being rebuilt between presses.
        EXPECT_EQ(levelOf(engine).spawnPoint, press % 9) << press;
        EXPECT_GT(framesUntilRebuilt(), 0);
    }
}

// Without a city there is no level to go on to: the player is taken to the main menu instead
// of being left on a finished level without controls.
TEST_F(NextLevelButton, WithNoCityChosenItFallsBackToTheMainMenu) {
    complete(Family::Dino, 5);
    // The cities are cleared only after the level is complete, because starting it needed one.
    store.setInt(keys::ENV1, 0);
    store.setInt(keys::ENV2, 0);
    engine::LogCapture log;
    screen().Btn_Next();
    frames(1);
    EXPECT_EQ(engine.activeScene().name(), "MainMenu_ZR");
    EXPECT_TRUE(log.contains("no city is chosen"));
}

}  // namespace
}  // namespace game::test
