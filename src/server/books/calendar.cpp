#include "server/books/calendar.hpp"

#include <limits>

#include <fmt/core.h>

namespace lumaloo::server {

int64_t UnixSecondsBy(const std::function<int64_t()>& wallClock) {
    if (wallClock) return wallClock() / 1000;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return now.tv_sec;
}

std::tm LocalTime(int64_t unixSeconds) {
    // The C library converts under a lock of the whole process, which every thread that answers would
    // take for each request that needs the day or the time. A thread keeps the second that it converted
    // last, which most of the requests after ask for again: the zone is read once, so the same second is
    // always the same time.
    thread_local int64_t lastSeconds = std::numeric_limits<int64_t>::min();
    thread_local std::tm last{};
    if (unixSeconds != lastSeconds) {
        const std::time_t time = unixSeconds;
        std::tm local{};
        if (!localtime_r(&time, &local)) return local;
        last = local;
        lastSeconds = unixSeconds;
    }
    return last;
}

int64_t DayOf(int64_t unixSeconds) {
    return (unixSeconds + LocalTime(unixSeconds).tm_gmtoff) / kSecondsPerDay;
}

int64_t StartOfMonth(int64_t unixSeconds) {
    const std::tm now = LocalTime(unixSeconds);
    std::tm start{.tm_mday = 1, .tm_mon = now.tm_mon, .tm_year = now.tm_year, .tm_isdst = -1};
    return std::mktime(&start);
}

std::string DayText(int64_t day) {
    const std::time_t midnight = day * kSecondsPerDay;
    std::tm date{};
    gmtime_r(&midnight, &date);
    return fmt::format("{:04}-{:02}-{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

std::string TimeText(int64_t unixSeconds) {
    const std::tm time = LocalTime(unixSeconds);
    return fmt::format("{} {:02}:{:02}:{:02}", DayText(DayOf(unixSeconds)), time.tm_hour, time.tm_min,
                       time.tm_sec);
}

}  // namespace lumaloo::server
