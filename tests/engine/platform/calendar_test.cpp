/*
 * Checks day-of-year numbers and date stepping against known dates, and the real clock only for a
 * plausible answer. The platform shares the clock it is given, so setting a new date there changes
 * its next answer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/platform.hpp"

namespace engine {
namespace {

TEST(Calendar, DayOfTheYearFromAFixedClock) {
    struct Case {
        LocalDate date;
        int day;
    };
    // A leap year shifts each day from 1 March on by one: 31 + 28 + 1 = 60 in 2023, 61 in 2024.
    // Century years are leap only when divisible by 400, so 2000 has 366 days while 1900 and 2100
    // do not.
    const Case cases[] = {
        {{2023, 1, 1}, 1},     {{2024, 1, 1}, 1},     {{2023, 2, 28}, 59},   {{2023, 3, 1}, 60},
        {{2024, 2, 29}, 60},   {{2024, 3, 1}, 61},    {{2023, 12, 31}, 365}, {{2024, 12, 31}, 366},
        {{2000, 12, 31}, 366}, {{1900, 12, 31}, 365}, {{2100, 3, 1}, 60},
    };
    auto clock = std::make_shared<FixedClock>();
    Platform p;
    p.setClock(clock);
    for (const Case& c : cases) {
        clock->set(c.date);
        EXPECT_EQ(p.dayOfYear(), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

TEST(Calendar, FixedClockStepsAcrossTheNewYearAndRefusesBadDates) {
    FixedClock clock({2024, 12, 31});
    clock.advanceDays(1);
    EXPECT_EQ(clock.today(), (LocalDate{2025, 1, 1}));
    EXPECT_EQ(dayOfYear(clock.today()), 1);
    clock.advanceDays(365);  // one year on, same day number
    EXPECT_EQ(clock.today(), (LocalDate{2026, 1, 1}));
    // 365 days back reach 1 January 2025, and one more crosses into 2024.
    clock.advanceDays(-366);
    EXPECT_EQ(clock.today(), (LocalDate{2024, 12, 31}));

    EXPECT_THROW(clock.set({2023, 2, 29}), std::invalid_argument);
    EXPECT_THROW(clock.set({2024, 13, 1}), std::invalid_argument);
    EXPECT_THROW(clock.set({2024, 4, 31}), std::invalid_argument);
    EXPECT_THROW(clock.set({2024, 1, 0}), std::invalid_argument);
    // A refused date leaves the clock as it was.
    EXPECT_EQ(clock.today(), (LocalDate{2024, 12, 31}));
}

TEST(Calendar, SystemClockGivesAValidLocalDate) {
    const LocalDate today = SystemClock().today();
    EXPECT_TRUE(isValidDate(today));
    EXPECT_GE(dayOfYear(today), 1);
    EXPECT_LE(dayOfYear(today), 366);
}

}  // namespace
}  // namespace engine
