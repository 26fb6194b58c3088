/*
 * Converts between LocalDate's plain integers and std::chrono's calendar types, so month lengths
 * and leap years come from the library. Arithmetic goes through sys_days, a count of days, and
 * back. SystemClock reads the date afresh on each call, while FixedClock returns a stored one that
 * set checks before keeping.
 */
#include "engine/platform/calendar.hpp"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::chrono::year_month_day toYmd(const LocalDate& d) {
    return std::chrono::year_month_day{std::chrono::year{d.year},
                                       std::chrono::month{static_cast<unsigned>(d.month)},
                                       std::chrono::day{static_cast<unsigned>(d.day)}};
}

}  // namespace

bool isLeapYear(int year) {
    return std::chrono::year{year}.is_leap();
}

bool isValidDate(const LocalDate& date) {
    // The range tests come before toYmd, whose casts could turn a negative or huge number into
    // another value. ok() then refuses a day past the month's end, such as 30 February.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
           toYmd(date).ok();
}

int dayOfYear(const LocalDate& date) {
    using namespace std::chrono;
    const sys_days first{year{date.year} / January / 1};
    // The difference is 0 on 1 January, hence the + 1: 1 March of a leap year is 31 + 29 = 60 days
    // on and gives 61.
    return static_cast<int>((sys_days{toYmd(date)} - first).count()) + 1;
}

LocalDate addDays(const LocalDate& date, int days) {
    using namespace std::chrono;
    const year_month_day r{sys_days{toYmd(date)} + std::chrono::days{days}};
    return LocalDate{static_cast<int>(r.year()), static_cast<int>(static_cast<unsigned>(r.month())),
                     static_cast<int>(static_cast<unsigned>(r.day()))};
}

LocalDate SystemClock::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return LocalDate{1970, 1, 1};
    // tm counts years from 1900 and months from 0, but days of the month from 1.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

FixedClock::FixedClock(LocalDate date) {
    set(date);
}

void FixedClock::set(LocalDate date) {
    if (!isValidDate(date))
        throw std::invalid_argument("not a calendar date: " + std::to_string(date.year) + "-" +
                                    std::to_string(date.month) + "-" + std::to_string(date.day));
    date_ = date;
}

}  // namespace engine
