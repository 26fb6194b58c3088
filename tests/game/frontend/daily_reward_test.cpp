// The daily reward through the main menu with a calendar the test moves: the ladder, a year's
// end, a clock set back, a year's gap, the eighth claim and old saved days.
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "game/screens/menus/daily_reward_panel.hpp"
#include "game/state/saved_keys.hpp"
#include "menu_fixture.hpp"

namespace game::test {
namespace {

// Plays days of visits against one store and one clock. Both outlive the reopening of the menu, so
// the coins, the count of claims and the last claimed day carry over from visit to visit.
class DailyReward : public MenuTest {
  protected:
    // Opens the menu on `date`; true when the panel opened by itself.
    bool visit(engine::LocalDate date) {
        clock->set(date);
        open("MainMenu_ZR");
        return shown("DailyRewardPanel");
    }
    // Returns the coins gained, 0 when the claim is refused. The panel does not open by itself
    // once the day's reward is taken, so it is then opened through its button first.
    int claim() {
        const int before = store.getInt(keys::Score);
        if (!shown("DailyRewardPanel")) tap("RewardButton");
        tap("ClaimButton");
        return store.getInt(keys::Score) - before;
    }
};

TEST_F(DailyReward, TheLadderPaysItsSevenDaysAndThenStartsAgain) {
    // The eighth and ninth claims pay the first two rewards again, while the saved count runs on
    // to 8 and 9 instead of wrapping.
    const int expected[] = {500, 700, 1000, 1200, 1500, 1700, 2000, 500, 700};
    engine::LocalDate day{2026, 3, 1};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(visit(day));
        EXPECT_EQ(claim(), expected[i]);
        EXPECT_EQ(store.getInt(keys::dayno), i + 1);
        // Days between visits cost nothing.
        day = engine::addDays(day, 1 + i % 3);
    }
    // A full week pays 8600, and the two claims of the next week add 500 and 700.
    EXPECT_EQ(store.getInt(keys::Score), 9800);
}

TEST_F(DailyReward, TheDaysMarkedFollowTheWeek) {
    // Six claims made leave day 7 open. The claim after that is the eighth, which clears the
    // week's marks and sets the first again.
    store.setInt(keys::dayno, 6);
    visit({2026, 3, 1});
    for (int d = 1; d <= 6; ++d) EXPECT_TRUE(shown("Received", "Day" + std::to_string(d)));
    claim();
    EXPECT_TRUE(shown("Received", "Day7"));
    // The next week starts with its first day marked only.
    visit({2026, 3, 2});
    claim();
    EXPECT_TRUE(shown("Received", "Day1"));
    EXPECT_FALSE(shown("Received", "Day2"));
}

TEST_F(DailyReward, TheDayTheNextClaimPaysIsMarked) {
    // Claims made so far, the day marked before the claim and after it.
    const struct {
        // The marked day is the claims made modulo 7, plus 1: 13 claims give 6 + 1 = 7, and the
        // fourteenth moves the mark to day 1.
        int claims, before, after;
    } cases[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 1}, {7, 1, 2}, {13, 7, 1}};
    // Collects the marks of all seven days, so a second mark left standing fails the comparison as
    // well.
    const auto marked = [&] {
        std::vector<int> days;
        for (int d = 1; d <= 7; ++d)
            if (shown("NextClaim", "Day" + std::to_string(d))) days.push_back(d);
        return days;
    };
    engine::LocalDate day{2026, 3, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claims);
        store.setInt(keys::dayno, c.claims);
        ASSERT_TRUE(visit(day));
        EXPECT_EQ(marked(), std::vector<int>{c.before});
        claim();
        EXPECT_EQ(marked(), std::vector<int>{c.after}) << "the claim moves the mark on";
        day = engine::addDays(day, 1);
    }
}

TEST_F(DailyReward, TheClaimButtonLooksSpentOnceTodaysRewardIsTakenAndStillAnswers) {
    const auto colour = [&] { return find("ClaimButton")->getComponent<engine::Image>()->color; };
    ASSERT_TRUE(visit({2026, 3, 1}));
    // The colour of a waiting reward is taken from the button itself, so the test holds whatever
    // colours the menu uses.
    const engine::Color waiting = colour();
    claim();
    EXPECT_NE(colour(), waiting);
    // Opened again the same day: spent, and a press shows the message and pays nothing.
    visit({2026, 3, 1});
    tap("RewardButton");
    EXPECT_NE(colour(), waiting);
    EXPECT_EQ(claim(), 0);
    EXPECT_TRUE(shown("RewardMessage"));
    // The next day's reward waits again.
    ASSERT_TRUE(visit({2026, 3, 2}));
    EXPECT_EQ(colour(), waiting);
}

TEST_F(DailyReward, AcrossTheYearsEnd) {
    visit({2026, 12, 31});
    EXPECT_EQ(claim(), 500);
    EXPECT_TRUE(visit({2027, 1, 1})) << "day 1 comes after day 365";
    EXPECT_EQ(claim(), 700);
    // The saved day is the year times 1000 plus the day of the year. 31 December 2026 is 2026365
    // and 1 January 2027 is 2027001, so the order holds across the year's end.
    EXPECT_EQ(store.getInt(keys::MyDailyReward), 2027001);
}

TEST_F(DailyReward, AClockSetBackPaysNothing) {
    visit({2026, 3, 10});
    claim();
    // Each date lies before the one ahead of it, so it is still behind the saved day even where a
    // visit has brought that day down to its own date.
    for (engine::LocalDate back : {engine::LocalDate{2026, 3, 9}, engine::LocalDate{2026, 1, 1},
                                   engine::LocalDate{2025, 12, 31}}) {
        SCOPED_TRACE(back.year * 1000 + back.month * 50 + back.day);
        EXPECT_FALSE(visit(back));
        EXPECT_EQ(claim(), 0);
        EXPECT_TRUE(shown("RewardMessage"));
    }
    EXPECT_TRUE(visit({2026, 3, 11}));
    // The refused claims did not advance the ladder: this is the second reward.
    EXPECT_EQ(claim(), 700);
}

TEST_F(DailyReward, ADaySavedUnderAClockSetInTheFutureCostsOneDayAtMost) {
    // A start in 2100, with and without a claim; back to the right date after it.
    for (bool claimedIn2100 : {false, true}) {
        SCOPED_TRACE(claimedIn2100);
        // Only the count and the coins are reset. The saved day of the first round, 2026061, may
        // stay, because it is earlier than 2100 and the next visit still opens the panel.
        store.setInt(keys::dayno, 0);
        store.setInt(keys::Score, 0);
        ASSERT_TRUE(visit({2100, 1, 1}));
        if (claimedIn2100) {
            EXPECT_EQ(claim(), 500);
        }
        // The capture spans both visits in 2026, so a note repeated on the second one would be
        // counted.
        engine::LogCapture log;
        EXPECT_FALSE(visit({2026, 3, 1})) << "today is set to the last claim's day";
        // 1 March is day 31 + 28 + 1 = 60. The saved day is moved to today even in the round
        // without a claim, so opening the menu in 2100 is enough to leave a later day behind.
        EXPECT_EQ(store.getInt(keys::MyDailyReward), 2026060);
        EXPECT_EQ(log.count("later than today"), 1);
        EXPECT_EQ(claim(), 0);
        EXPECT_TRUE(visit({2026, 3, 2}));
        EXPECT_EQ(claim(), claimedIn2100 ? 700 : 500);
        EXPECT_EQ(log.count("later than today"), 1) << "said once";
    }
}

TEST_F(DailyReward, AVisitAYearLaterPays) {
    visit({2026, 5, 5});
    claim();
    // Both dates are day 125 of their year. Only the year in the saved number, 2026125 against
    // 2027125, tells them apart.
    EXPECT_TRUE(visit({2027, 5, 5}));
    EXPECT_EQ(claim(), 700);
}

TEST_F(DailyReward, ADayOfTheYearSavedBeforeReadsAsOlder) {
    // A bare day of the year is compared as a plain number, and 166 is less than 2026166. The
    // reward is due although the day of the year is the same, and with two claims made it is the
    // third, 1000.
    store.setInt(keys::MyDailyReward, 166);  // 15 June, as once saved
    store.setInt(keys::dayno, 2);
    EXPECT_TRUE(visit({2026, 6, 15}));
    EXPECT_EQ(claim(), 1000);
}

TEST_F(DailyReward, TheDateIsReadAtTheClaim) {
    visit({2026, 4, 1});
    claim();
    tap("RewardButton");
    // The panel stays open past midnight.
    clock->set({2026, 4, 2});
    // The menu was not reopened after the clock moved, so this pays only if the claim itself asks
    // for the date.
    EXPECT_EQ(claim(), 700);
    EXPECT_EQ(store.getInt(keys::dayno), 2);
    EXPECT_EQ(claim(), 0);
}

TEST_F(DailyReward, WithNoMenuTheCoinsStillArrive) {
    open("MainMenu_ZR");
    engine.destroy(*find("MainMenu"));
    // Lets the removal of the menu object finish before the claim. The coins must then reach the
    // store without it.
    frames(1);
    tap("ClaimButton");
    EXPECT_EQ(store.getInt(keys::Score), 500);
    EXPECT_EQ(store.getInt(keys::dayno), 1);
}

TEST_F(DailyReward, NearTheTopOfTheCoinRangeTheBalanceStopsAtItsCeiling) {
    // The largest value of a 32-bit int. Adding the 500 of the first day to either starting
    // balance would overflow it.
    constexpr int kMax = 2147483647;
    const struct {
        int before;
        bool menu;
    } cases[] = {{kMax - 100, true}, {kMax, true}, {kMax - 100, false}, {kMax, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.menu ? " with the menu" : " alone"));
        store.setInt(keys::Score, c.before);
        store.setInt(keys::dayno, 0);
        // Day 0 of 2026 is earlier than any real day of that year, so the claim on 1 March is due
        // in each round.
        store.setInt(keys::MyDailyReward, 2026000);
        clock->set({2026, 3, 1});
        open("MainMenu_ZR");
        if (!c.menu) {
            engine.destroy(*find("MainMenu"));
            frames(1);
        }
        tap("ClaimButton");
        EXPECT_EQ(store.getInt(keys::Score), kMax);
        EXPECT_EQ(store.getInt(keys::dayno), 1) << "the claim is still made";
        if (c.menu) {
            EXPECT_EQ(find("Coins", "CoinBadge")->getComponent<engine::Text>()->text, "2147483647");
        }
    }
}

}  // namespace
}  // namespace game::test
