/*
 * Converts between ticks, Unix time and calendar fields, and formats the result. `std::chrono`
 * does the calendar arithmetic in days from 1970, so ticks are shifted by the epoch on the way in
 * and out. The current time comes from `Clock`, so a simulated or skipped wall clock shows here
 * too.
 */
#include "engine/core/date_time.hpp"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// Looked up for the given instant, so daylight saving counts. A failed conversion is treated as
// UTC.
int64_t ZoneOffsetSeconds(std::time_t unixSeconds) {
    std::tm local{};
    return localtime_r(&unixSeconds, &local) ? local.tm_gmtoff : 0;
}

std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.ticks / DateTime::kTicksPerDay - kUnixEpochDay));
}

}  // namespace

DateTime DateTime::UtcNow() {
    return {kUnixEpochTicks + Clock::Instance().UnixMilliseconds() * kTicksPerMillisecond};
}

DateTime DateTime::Now() {
    return UtcNow().AddSeconds(ZoneOffsetSeconds(Clock::Instance().UnixSeconds()));
}

DateTime DateTime::LocalFromUnixSeconds(int64_t seconds) {
    // Checked before any multiplication, since seconds far out of range would overflow the ticks.
    if (seconds < -kUnixEpochTicks / kTicksPerSecond ||
        seconds > (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond) {
        throw std::out_of_range(fmt::format("the time {} lies outside the years 1 to 9999", seconds));
    }
    const DateTime local = DateTime{kUnixEpochTicks}.AddSeconds(seconds + ZoneOffsetSeconds(seconds));
    // The zone offset can carry a time near either end out of range: one hour ahead of UTC, the
    // last second of 9999 would land in the year 10000 and is held at `kMaxTicks`.
    return {std::clamp<int64_t>(local.ticks, 0, kMaxTicks)};
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& time) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
        !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
        return {};
    }
    const std::chrono::year_month_day date = std::chrono::year(time.year) / time.month / time.day;
    // The check above lets day 31 through for every month; this one turns away 31 April, or 29
    // February outside a leap year.
    if (!date.ok()) return {};
    return DateTime{kUnixEpochTicks}
        .AddDays(std::chrono::sys_days(date).time_since_epoch().count())
        .AddSeconds(time.hour * 3600 + time.minute * 60 + time.second);
}

CalendarTime DateTime::Calendar() const {
    const std::chrono::year_month_day date(DayOf(*this));
    // Seconds since midnight, with the fraction dropped: 45296 gives 12 hours, 754 % 60 = 34
    // minutes and 56 seconds.
    const int second = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    const std::chrono::sys_days newYear = std::chrono::year(Calendar().year) / 1 / 1;
    return static_cast<int>((DayOf(*this) - newYear).count()) + 1;
}

std::string DateTime::Format(std::string pattern) const {
    const CalendarTime time = Calendar();
    const std::pair<std::string_view, int> fields[] = {{"yyyy", time.year}, {"MM", time.month},
                                                       {"dd", time.day},    {"HH", time.hour},
                                                       {"mm", time.minute}, {"ss", time.second}};
    for (const auto& [letters, value] : fields) {
        // The width is the token's own length, so month 3 becomes 03 and year 33 becomes 0033.
        pattern = ReplaceAll(pattern, letters, fmt::format("{:0{}}", value, letters.size()));
    }
    return pattern;
}

}  // namespace lumaloo
