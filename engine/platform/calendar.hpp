#pragma once
// The local calendar date, from a clock that tests can set.
namespace engine {

struct LocalDate {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

bool isLeapYear(int year);
bool isValidDate(const LocalDate& date);
// 1 for 1 January up to 365, or 366 on 31 December of a leap year. The date must be valid.
int dayOfYear(const LocalDate& date);
// The date `days` later (earlier when negative).
LocalDate addDays(const LocalDate& date, int days);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDate today() const = 0;
};

// The machine's clock in its local time zone (localtime_r).
class SystemClock : public Clock {
  public:
    LocalDate today() const override;
};

// A date that only changes when told to; throws std::invalid_argument for an invalid date.
class FixedClock : public Clock {
  public:
    explicit FixedClock(LocalDate date = {});
    LocalDate today() const override { return date_; }
    void set(LocalDate date);
    void advanceDays(int days) { date_ = addDays(date_, days); }

  private:
    LocalDate date_;
};

}  // namespace engine
