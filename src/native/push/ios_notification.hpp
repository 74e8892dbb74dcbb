#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"

namespace lumaloo {

/// A reminder's time or list of days is not of the form that it must have.
class PushScheduleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The types of reminder: at a time of day on listed weekdays, and at one computed moment.
inline constexpr int kWeeklyReminder = 1;
inline constexpr int kOneOffReminder = 2;

/// The numbers of a list such as "1,3,7". Throws a PushScheduleError.
std::vector<int> ParseReminderDays(std::string_view days);

/// One local notification, as iOS wants it described.
struct iOSNotification {
    const std::string& sAlertTitle() const { return sTitle; }
    const std::string& sAlertBody() const { return sText; }
    bool bLoopWeek() const { return type == kWeeklyReminder; }
    bool bLoopDay() const;

    /// When it fires next, in local time: once for each listed weekday, or once in all for a daily or
    /// a one-off reminder. Throws a PushScheduleError.
    std::vector<DateTime> kTime() const;
    /// The next moment after now on that weekday, 1 Monday to 7 Sunday. Throws a PushScheduleError.
    static DateTime Now2Week(int week, int hour, int min, int sec);

    int type = 0;
    std::string sTitle;
    std::string sText;
    /// "HHmmss" for a weekly reminder, else "yyyyMMddHHmmss".
    std::string sTime;
    std::string sDay;
};

}  // namespace lumaloo
