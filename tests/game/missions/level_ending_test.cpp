/*
 * Checks that a level ends one way and once, however many rules, delayed calls and scene events
 * ask for an ending. LevelEnding is a static latch: tryEnd() decides the outcome, tryShow() admits
 * its dialog a single time, and credit() pays the coins. As that state outlives a test, the latch
 * tests call reset() themselves, while the races rely on a new level clearing it. The races play a
 * real fixture level and place the competing event before, during or after the 3 second wait
 * between success and its dialog.
 */
#include "game/rules/level_ending.hpp"
#include "engine/core/log.hpp"
#include "level_fixture.hpp"
#include "run_state_access.hpp"
#include "temp_dir.hpp"

namespace game::test {
namespace {

TEST(LevelEndingLatch, TheFirstEndingTakesTheLevelAndShowsOnce) {
    engine::LogCapture log;
    LevelEnding::reset();
    EXPECT_FALSE(LevelEnding::ended());
    EXPECT_TRUE(LevelEnding::tryEnd(LevelOutcome::Failed, "the catch"));
    EXPECT_FALSE(LevelEnding::tryEnd(LevelOutcome::Completed, "a late meal"));
    EXPECT_TRUE(log.contains("a late meal ignored: the level already ended in failure"));
    // Asking for the wrong outcome is refused without using up the one showing, so the failure
    // dialog on the next line still gets through.
    EXPECT_FALSE(LevelEnding::tryShow(LevelOutcome::Completed, "the completion step"));
    EXPECT_TRUE(LevelEnding::tryShow(LevelOutcome::Failed, "the failure dialog"));
    EXPECT_FALSE(LevelEnding::tryShow(LevelOutcome::Failed, "the failure dialog"));
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::Failed);

    // A dialog step reached with no decided ending takes the level itself.
    LevelEnding::reset();
    EXPECT_TRUE(LevelEnding::tryShow(LevelOutcome::Completed, "a scene event"));
    EXPECT_FALSE(LevelEnding::tryEnd(LevelOutcome::Failed, "the catch"));
    EXPECT_FALSE(LevelEnding::tryEnd(LevelOutcome::None, "nothing"));
}

// credit() takes the level's total score and pays only what exceeds the amount already credited.
// From a balance of 10, scores of 25, 25, 30 and 12 pay 25, 0, 5 and 0, which gives 40.
TEST(LevelEndingLatch, CoinsAreCreditedOncePerLevel) {
    TempDir dir("latch");
    engine::Engine engine;
    auto& store =
        engine.addService<engine::PrefsStore>(engine::PrefsStore::open(dir.path() / "save"));
    Wallet wallet(engine);
    LevelEnding::reset();
    store.setInt(keys::Score, 10);
    EXPECT_EQ(LevelEnding::credit(wallet, 25), 25);
    EXPECT_EQ(LevelEnding::credit(wallet, 25), 0);
    EXPECT_EQ(LevelEnding::credit(wallet, 30), 5);
    EXPECT_EQ(LevelEnding::credit(wallet, 12), 0) << "a lower score takes nothing back";
    EXPECT_EQ(store.getInt(keys::Score), 40);
    store.setInt(keys::Score, 2147483600);
    // The return value is the newly credited score, 1000 - 30 = 970, not the change in balance,
    // which has room for just 47 before the int limit.
    EXPECT_EQ(LevelEnding::credit(wallet, 1000), 970);
    EXPECT_EQ(store.getInt(keys::Score), 2147483647) << "the balance stops at its ceiling";
    LevelEnding::reset();
    EXPECT_EQ(LevelEnding::credited(), 0);
}

// The races between the ways a level can end, played on the fixture level.
class EndingRaces : public LevelTest {
  protected:
    // The family, level and lock are stored before the scene loads. The balance is cleared and the
    // level score set to 40 last, so one completion leaves exactly 40 coins and a lock one above
    // the level.
    void startPlaying(int levelNumber) {
        choose(Family::Dino, levelNumber);
        store.setInt(keys::LevelLock, levelNumber);
        startLevel();
        statement().startMission();
        store.setInt(keys::Score, 0);
        setLevelScore(engine, 40.0f);
        frames(1);
    }
    void meetTargets() {
        levelOf(engine).busesDestroyed = levelOf(engine).animalsOrBusesTarget;
        levelOf(engine).buildingsDestroyed = levelOf(engine).pedestriansOrBuildingsTarget;
        screen().checkSuccess();
    }
};

TEST_F(EndingRaces, MealsAfterTheTargetDoNotCompleteAgain) {
    startPlaying(1);
    levelOf(engine).checkTarget = true;
    frames(1);
    play(1.0f);
    // The flag must still be consumed after the level is won; left standing, it would ask for
    // success again on later frames.
    levelOf(engine).checkTarget = true;  // a third animal
    frames(1);
    EXPECT_FALSE(levelOf(engine).checkTarget);
    play(2.5f);
    ASSERT_TRUE(active(screen().CompletePanel));
    levelOf(engine).checkTarget = true;  // a fourth, under the dialog
    // Four seconds is longer than the 3 second wait, so a second completion scheduled by this meal
    // would have run by now.
    play(4.0f);
    EXPECT_EQ(store.getInt(keys::Score), 40) << "credited once";
    EXPECT_EQ(store.getInt(keys::LevelLock), 2);
    EXPECT_FALSE(checker().isInvoking("success"));
}

TEST_F(EndingRaces, ATargetDestroyedAfterSuccessDoesNotCompleteAgain) {
    startPlaying(4);
    meetTargets();
    play(1.0f);
    levelOf(engine).busesDestroyed = 2;
    screen().checkSuccess();
    play(2.1f);
    ASSERT_TRUE(active(screen().CompletePanel));
    screen().checkSuccess();
    // This goes round checkSuccess(), so the latch itself has to stop it.
    level.targets.buses[0]->success();  // a scene event calling the completion directly
    play(4.0f);
    EXPECT_FALSE(screen().isInvoking("Complete"));
    EXPECT_EQ(store.getInt(keys::Score), 40);
    EXPECT_EQ(store.getInt(keys::LevelLock), 5);
}

TEST_F(EndingRaces, ACatchAfterCompletionOpensNoFailureDialog) {
    startPlaying(4);
    meetTargets();
    play(3.1f);
    EXPECT_FALSE(LevelEnding::tryEnd(LevelOutcome::Failed, "the enemy's catch"));
    screen().Failed();
    EXPECT_FALSE(active(screen().FailedPanel));
    // The completion leaves time at 0.3; a failure dialog would have set it to 0.
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.3f);
}

TEST_F(EndingRaces, ACatchDuringTheSuccessWaitLosesToTheSuccess) {
    startPlaying(4);
    meetTargets();
    // One second into the wait the dialog is not up yet, but the outcome was fixed when the
    // targets were met. The 2.1 s below complete the 3 s.
    play(1.0f);
    EXPECT_FALSE(LevelEnding::tryEnd(LevelOutcome::Failed, "the enemy's catch"));
    screen().Failed();
    EXPECT_FALSE(active(screen().FailedPanel));
    play(2.1f);
    EXPECT_TRUE(active(screen().CompletePanel));
}

TEST_F(EndingRaces, SuccessAfterACatchCreditsAndUnlocksNothing) {
    startPlaying(1);
    ASSERT_TRUE(LevelEnding::tryEnd(LevelOutcome::Failed, "the enemy's catch"));
    levelOf(engine).checkTarget = true;  // the second animal, eaten during the catch
    frames(1);
    EXPECT_FALSE(checker().isInvoking("success"));
    // Time has to be played before Failed(), which stops scaled time; play() counts scaled time
    // and would make no progress afterwards.
    play(6.5f);
    screen().Failed();
    EXPECT_TRUE(active(screen().FailedPanel));
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.0f);
    // Called directly, as a leftover delayed call would do. It must open no panel, raise no lock
    // and pay no coins.
    screen().Complete();
    EXPECT_FALSE(active(screen().CompletePanel));
    EXPECT_EQ(store.getInt(keys::LevelLock), 1);
    EXPECT_EQ(store.getInt(keys::Score), 0);
}

// A second completion step after the next-level button would unlock a level never played.
TEST_F(EndingRaces, ASecondCompletionAfterNextUnlocksNothing) {
    startPlaying(3);
    levelOf(engine).checkTarget = true;
    play(3.1f);
    ASSERT_EQ(store.getInt(keys::LevelLock), 4);
    // This moves CurrentLevel on to 4, so a completion let through now would count for level 4 and
    // raise the lock to 5.
    screen().Btn_Next();
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 4);
    screen().Complete();
    checker().success();
    EXPECT_EQ(store.getInt(keys::LevelLock), 4);
    EXPECT_EQ(store.getInt(keys::Score), 40);
}

TEST_F(EndingRaces, ANewLevelOpensANewEnding) {
    startPlaying(4);
    meetTargets();
    play(3.1f);
    ASSERT_EQ(LevelEnding::outcome(), LevelOutcome::Completed);
    screen().Restart();
    // The restart needs frames to load the scene. The new level starts with no outcome and nothing
    // credited, so Failed() can take it.
    frames(2);
    EXPECT_EQ(LevelEnding::outcome(), LevelOutcome::None);
    EXPECT_EQ(LevelEnding::credited(), 0);
    screen().Failed();
    EXPECT_TRUE(active(screen().FailedPanel));
}

}  // namespace
}  // namespace game::test
