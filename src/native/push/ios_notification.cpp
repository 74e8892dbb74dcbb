#include "native/push/ios_notification.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"

namespace lumaloo {
namespace {

constexpr int kDaysInWeek = 7;

DateTime Existing(const CalendarTime& time) {
    if (const std::optional<DateTime> moment = DateTime::FromCalendar(time)) return *moment;
    throw PushScheduleError(fmt::format("there is no time {}:{}:{} on {}-{}-{}", time.hour, time.minute,
                                        time.second, time.year, time.month, time.day));
}

/// Reads digits laid out as in the pattern; a pattern without a date gives the first day of the year 1.
CalendarTime ReadDigits(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        throw PushScheduleError(fmt::format("\"{}\" is not a time of the form {}", text, pattern));
    }
    const auto field = [&](std::string_view letters) {
        const size_t start = pattern.find(letters);
        return start == std::string_view::npos ? 1 : ParseInt(text.substr(start, letters.size())).value();
    };
    return {field("yyyy"), field("MM"), field("dd"), field("HH"), field("mm"), field("ss")};
}

DateTime SameDayAt(DateTime day, int hour, int minute, int second) {
    const CalendarTime date = day.Calendar();
    return Existing({date.year, date.month, date.day, hour, minute, second});
}

}  // namespace

std::vector<int> ParseReminderDays(std::string_view days) {
    std::vector<int> numbers;
    for (const std::string_view item : SplitNonEmpty(days, ',')) {
        const std::optional<int> number = ParseInt(item);
        if (!number) throw PushScheduleError(fmt::format("\"{}\" is not a list of days", days));
        numbers.push_back(*number);
    }
    return numbers;
}

bool iOSNotification::bLoopDay() const {
    return SplitNonEmpty(sDay, ',').size() >= kDaysInWeek;
}

std::vector<DateTime> iOSNotification::kTime() const {
    if (!bLoopWeek()) return {Existing(ReadDigits(sTime, "yyyyMMddHHmmss"))};

    const CalendarTime time = ReadDigits(sTime, "HHmmss");
    const std::vector<int> weekdays = ParseReminderDays(sDay);
    if (bLoopDay()) {
        const DateTime now = DateTime::Now();
        const DateTime today = SameDayAt(now, time.hour, time.minute, time.second);
        return {today > now ? today : today.AddDays(1)};
    }
    std::vector<DateTime> moments;
    moments.reserve(weekdays.size());
    for (const int weekday : weekdays)
        moments.push_back(Now2Week(weekday, time.hour, time.minute, time.second));
    return moments;
}

DateTime iOSNotification::Now2Week(int week, int hour, int min, int sec) {
    if (week < 1 || week > kDaysInWeek) throw PushScheduleError(fmt::format("{} is no weekday", week));
    const DateTime now = DateTime::Now();
    const int daysAhead = (week - now.DayOfWeek() + kDaysInWeek) % kDaysInWeek;
    const DateTime moment = SameDayAt(now, hour, min, sec).AddDays(daysAhead);
    return moment > now ? moment : moment.AddDays(kDaysInWeek);
}

}  // namespace lumaloo
