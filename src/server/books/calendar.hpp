#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

// Days begin at midnight in the machine's time zone, as they do for the game that runs beside it.
namespace lumaloo::server {

constexpr int64_t kSecondsPerDay = 86'400;

/// Reads a clock that gives Unix milliseconds, or the system's when there is none.
int64_t UnixSecondsBy(const std::function<int64_t()>& wallClock);

std::tm LocalTime(int64_t unixSeconds);
/// The number of local days since 1970.
int64_t DayOf(int64_t unixSeconds);
/// The Unix second at which that month began.
int64_t StartOfMonth(int64_t unixSeconds);
/// "2031-04-09"
std::string DayText(int64_t day);
/// "2031-04-09 17:05:00"
std::string TimeText(int64_t unixSeconds);

}  // namespace lumaloo::server
