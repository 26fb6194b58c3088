/*
 * Checks how the mission panel types its text over time, how the start control and a second typing
 * interrupt it, and which text and targets the mission table gives for a level. A panel test calls
 * choose() to set family, level and mode, then startLevel(), and then advances the engine clock
 * with play() or secondsUntil() while reading the text typed so far. Durations are compared in
 * engine time with about one frame of slack. The table test at the end needs no engine.
 */
#include "engine/core/log.hpp"
#include "game/rules/mission_table.hpp"
#include "level_fixture.hpp"

namespace game::test {
namespace {

class MissionPanel : public LevelTest {
  protected:
    std::string typed() { return textOf(statement().missionTextMesh); }

    // Seconds after the level's first frame at which `done` first held (frame by frame).
    template <class Done>
    double secondsUntil(Done done, double limit = 10.0, float dt = 0.02f) {
        const double t0 = engine.timeExact();
        while (engine.timeExact() - t0 < limit) {
            engine.frame(dt);
            if (done()) return engine.timeExact() - t0;
        }
        return -1.0;
    }
};

TEST_F(MissionPanel, TypesTheLevelMissionOneLetterATenthOfASecond) {
    choose(Family::Dino, 2);
    startLevel();
    EXPECT_TRUE(active(statement().statementPanel));
    EXPECT_FALSE(active(screen().Controls)) << "the controls wait for the start control";
    const double t0 = engine.timeExact();
    // "EAT 2 PEOPLE." has 13 characters, so at 0.1 s each it is complete after 1.3 s; the 0.021
    // tolerance is one 0.02 s frame plus rounding.
    const double complete = secondsUntil([&] { return typed() == "EAT 2 PEOPLE."; });
    EXPECT_NEAR(complete, 1.3, 0.021) << typed();
    EXPECT_FALSE(statement().isMissionTyping);
    // This wait measures from its own start, so the two durations are added: the flag comes one
    // letter's time after the last letter, at 1.4 s.
    const double flagged = secondsUntil([&] { return statement().isMissionTyping; });
    EXPECT_NEAR(complete + flagged, 1.4, 0.021);
    EXPECT_TRUE(statement().isInvoking("DeActiveUIlable"));
    play(3.0f);
    EXPECT_EQ(typed(), "EAT 2 PEOPLE.") << "nothing more is typed";
    EXPECT_GT(engine.timeExact() - t0, 4.0);
}

TEST_F(MissionPanel, FreeModeTypesTheInvitationWhateverTheLevel) {
    choose(Family::Snake, 7, false);
    startLevel();
    // At a tenth of a second per letter, 2.4 s stands for 24 characters.
    const double complete = secondsUntil([&] { return typed() == kFreeModeMission; });
    EXPECT_NEAR(complete, 2.4, 0.021);
}

TEST_F(MissionPanel, TheFamilysOwnLevelKeyChoosesTheMission) {
    choose(Family::Gorilla, 5);
    // A decoy: a panel reading this key for a gorilla would type level 1's "EAT 2 ANIMALS."
    // instead.
    store.setInt(keys::CurrentLevel, 1);
    startLevel();
    // The expected text has 50 characters and needs 5 s, so 6 s lets it finish.
    play(6.0f);
    EXPECT_EQ(typed(), "FIND AND DESTROY ANOTHER 2 RADIATION SIGNAL BUSES.");
    EXPECT_EQ(statement().mission1, typed());
}

TEST_F(MissionPanel, ALevelOutsideTheLadderTypesNothingButCanStillStart) {
    // The table ends at level 10, so there is no text to type, but the start control must still
    // bring up the controls.
    choose(Family::Dino, 11);
    startLevel();
    play(2.0f);
    EXPECT_EQ(typed(), "");
    statement().startMission();
    EXPECT_TRUE(active(screen().Controls));
}

TEST_F(MissionPanel, TheStartControlStopsTheTypingForGood) {
    choose(Family::Dino, 1);
    startLevel();
    // Stops the typing midway: the 14 characters of level 1 need 1.4 s. The 3 s played afterwards
    // would complete the text if the typing were still running.
    play(0.5f);
    const std::string soFar = typed();
    EXPECT_FALSE(soFar.empty());
    statement().startMission();
    EXPECT_FALSE(active(statement().statementPanel));
    EXPECT_TRUE(active(screen().Controls));
    play(3.0f);
    EXPECT_EQ(typed(), soFar);
}

// A new typing stops the one running and starts from its own first letter; the bound is the
// length of the text being typed (a longer mission1 cannot overrun a shorter text).
TEST_F(MissionPanel, ANewTypingReplacesTheRunningOneFromItsFirstLetter) {
    choose(Family::Dino, 4);
    startLevel();
    play(0.55f);
    statement().StartMissionMessage();
    play(6.0f);
    EXPECT_EQ(typed(), statement().mission2);
    // Zero shows both that the replaced typing was stopped and that the new one ran to its end.
    EXPECT_EQ(statement().runningSequences(), 0);

    // Two letters at 0.05 s are done after 0.1 s, well inside the half second played.
    statement().StartMissionMessage(0.05f, "GO");
    play(0.5f);
    EXPECT_EQ(typed(), "GO") << "mission1 is longer, but only the typed text is read";
    EXPECT_TRUE(statement().isMissionTyping);
}

TEST_F(MissionPanel, TheMessageControlWritesTheWholeMissionAtOnce) {
    choose(Family::Snake, 9);
    startLevel();
    // No frame runs between this call and the check, so the text cannot come from letter-by-letter
    // typing; it also goes to a text object of its own.
    statement().message();
    EXPECT_EQ(textOf(statement().missionMessageTextMesh),
              "DESTROY 2 RADIATION SIGNAL BUILDINGS AND 1 RADIATION SIGNAL BUS.");
}

TEST(MissionTable, TextsAndTargetsOfTheTenLevels) {
    struct Case {
        int level;
        const char* text;
        int target, target1;
    };
    // Buses count towards the first target and buildings towards the second: level 6 asks for one
    // building and gives 0 and 1, level 8 asks for one of each and gives 1 and 1. The texts of
    // levels 2, 5 and 9 are covered by the panel tests above.
    const Case cases[] = {
        {1, "EAT 2 ANIMALS.", 2, 0},
        {3, "EAT 2 PEOPLE AND ANIMALS.", 2, 2},
        {4, "FIND AND DESTROY THE RADIATION SIGNAL BUS.", 1, 0},
        {6, "FIND AND DESTROY RADIATION SIGNAL BUILDING.", 0, 1},
        {7, "FIND AND DESTROY ANOTHER 2 RADIATION SIGNAL BUILDINGS.", 0, 2},
        {8, "DESTROY 1 RADIATION SIGNAL BUILDING AND 1 RADIATION SIGNAL BUS.", 1, 1},
        {10, "DESTROY 2 RADIATION SIGNAL BUILDINGS AND 2 RADIATION SIGNAL BUSES.", 2, 2},
    };
    for (const Case& c : cases) {
        auto row = missionRow(c.level);
        // Stops the test here if the row is missing, since the lines below dereference it.
        ASSERT_TRUE(row) << c.level;
        EXPECT_EQ(row->text, c.text);
        EXPECT_EQ(row->totalTarget, c.target) << c.level;
        EXPECT_EQ(row->totalTarget1, c.target1) << c.level;
    }
    EXPECT_FALSE(missionRow(0));
    // With true the level picks the text, so 11 yields nothing; with false the level is ignored
    // and even 11 yields the free mode text.
    EXPECT_FALSE(missionText(true, 11));
    EXPECT_EQ(missionText(false, 11), kFreeModeMission);
}

}  // namespace
}  // namespace game::test
