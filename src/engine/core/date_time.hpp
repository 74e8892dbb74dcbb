#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace lumaloo {

struct CalendarTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

/// A reading of a wall clock, without its time zone: ticks of 100 ns since 0001-01-01 00:00:00.
struct DateTime {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    /// The last tick of the year 9999.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// By the world's clock, in the machine's time zone.
    static DateTime Now();
    static DateTime UtcNow();
    /// Throws std::out_of_range outside the years 1 to 9999.
    static DateTime LocalFromUnixSeconds(int64_t seconds);
    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromCalendar(const CalendarTime& time);

    CalendarTime Calendar() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The first of January is 1.
    int DayOfYear() const;
    /// Midnight at the start of the day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    DateTime AddSeconds(int64_t seconds) const { return {ticks + seconds * kTicksPerSecond}; }
    DateTime AddDays(int64_t days) const { return {ticks + days * kTicksPerDay}; }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    /// The pattern's yyyy, MM, dd, HH, mm and ss are replaced by zero-padded numbers.
    std::string Format(std::string pattern) const;

    auto operator<=>(const DateTime&) const = default;

    int64_t ticks = 0;
};

}  // namespace lumaloo
