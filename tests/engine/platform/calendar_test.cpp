/*
 * Checks day-of-year numbers, stepping by days, refusal of impossible dates and the host's local
 * date. A FixedClock handed to a Platform feeds a table of dates through it, another is stepped
 * and given bad dates on its own, and SystemClock is compared with a date taken straight from the
 * C library.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "engine/platform/platform.hpp"

namespace engine {
namespace {

TEST(Calendar, DayOfTheYearFromAFixedClock) {
    struct Case {
        LocalDate date;
        int day;
    };
    // A leap day moves later dates by one: 1 March is day 60 in 2023 and 61 in 2024. Century years
    // leap only when divisible by 400, so 2000 ends on day 366 and 1900 on 365.
    const Case cases[] = {
        {{2023, 1, 1}, 1},     {{2024, 1, 1}, 1},     {{2023, 2, 28}, 59},   {{2023, 3, 1}, 60},
        {{2024, 2, 29}, 60},   {{2024, 3, 1}, 61},    {{2023, 12, 31}, 365}, {{2024, 12, 31}, 366},
        {{2000, 12, 31}, 366}, {{1900, 12, 31}, 365}, {{2100, 3, 1}, 60},
    };
    // Test and platform share this one clock, so each set below must show through without another
    // setClock.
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
    // 365 days back is 2025-01-01, and one more crosses into 2024.
    clock.advanceDays(-366);
    EXPECT_EQ(clock.today(), (LocalDate{2024, 12, 31}));

    EXPECT_THROW(clock.set({2023, 2, 29}), std::invalid_argument);
    EXPECT_THROW(clock.set({2024, 13, 1}), std::invalid_argument);
    EXPECT_THROW(clock.set({2024, 4, 31}), std::invalid_argument);
    EXPECT_THROW(clock.set({2024, 1, 0}), std::invalid_argument);
    // A refused date must leave the clock where it was.
    EXPECT_EQ(clock.today(), (LocalDate{2024, 12, 31}));
}

LocalDate localDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The host's local date, read before and after (a run across midnight sees either).
TEST(Calendar, SystemClockGivesTheLocalDate) {
    const LocalDate before = localDateNow();
    const LocalDate today = SystemClock().today();
    const LocalDate after = localDateNow();
    EXPECT_TRUE(today == before || today == after)
        << today.year << "-" << today.month << "-" << today.day << " against " << before.year << "-"
        << before.month << "-" << before.day;
    EXPECT_TRUE(isValidDate(today));
    EXPECT_GE(dayOfYear(today), 1);
    EXPECT_LE(dayOfYear(today), 366);
}

}  // namespace
}  // namespace engine
