/*
 * Builds a week of sign-in days from the Sign table and keeps their claims in the preferences.
 * `BuildSignWeek` gathers the rows of one year and week, loads the stored state of each day and
 * marks at most one as claimable. A claim writes three values: the state of the table's day, a
 * mark on the calendar day when it was claimed, and the time of the claim. The first sets what a
 * day shows, and the other two decide whether a prize is due today.
 */
#include "shell/rewards/sign_week.hpp"

#include <array>
#include <map>

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/files/preferences.hpp"
#include "foundation/tables/table_manager.hpp"
#include "foundation/timing/network_time.hpp"

namespace lumaloo {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr std::array<std::string_view, kDaysPerWeek> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};
constexpr std::string_view kLastClaimKey = "hasSignTime";

DateTime NetworkNow() {
    bool answered = false;
    return TimeHelper::GetBeijingTime(answered);
}

// Names the day of the table, while `TakenKey` names the date of the claim. The two can differ: a
// first claim on Wednesday may go to Monday's prize.
std::string StateKey(const SignReward& day) {
    return fmt::format("signRewardState|{}|{}|{}|", day.m_year, day.m_weekofyear, day.m_dayofweek);
}

std::string TakenKey(DateTime date) {
    return fmt::format("hasSignRewardState|{}|{}|{}|", date.Calendar().year, WeekOfYear(date),
                       kDayNames.at(date.DayOfWeek()));
}

}  // namespace

int WeekOfYear(DateTime date) {
    const int daysIntoYear = date.DayOfYear() - 1;
    // Counts the days from the Monday of week 1 to the first of January. If that is a Wednesday
    // (3), this is (3 + 6) % 7 = 2, so 5 January gives (4 + 2) / 7 + 1 = 1, and 6 January, a
    // Monday, gives 2.
    const int daysFromMondayToNewYear =
        (date.AddDays(-daysIntoYear).DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
    return (daysIntoYear + daysFromMondayToNewYear) / kDaysPerWeek + 1;
}

bool SignReward::CanGetRewardToday() {
    const Preferences& preferences = Preferences::Instance();
    const std::optional<int64_t> lastClaimTicks = ParseInt64(preferences.GetString(kLastClaimKey));
    if (!lastClaimTicks) return true;
    const DateTime now = NetworkNow();
    // The date counts, not only a full day's wait: after a claim at 23:00 another is due at 01:00,
    // because the new date has no mark.
    return *lastClaimTicks <= now.AddDays(-1).ticks || preferences.GetInt(TakenKey(now), 0) == 0;
}

void SignReward::Init(int year, int week, int weekday) {
    m_year = year;
    m_weekofyear = week;
    signTime = m_dayofweek = weekday;
    // The key is made from the fields set above, so they must be filled first.
    state = static_cast<SignState>(
        Preferences::Instance().GetInt(StateKey(*this), static_cast<int>(SignState::NotReward)));
}

void SignReward::GetSignRewardToday() {
    state = SignState::HasReward;
    const DateTime now = NetworkNow();
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(TakenKey(now), 1);
    preferences.SetString(kLastClaimKey, std::to_string(now.ticks));
    preferences.SetInt(StateKey(*this), static_cast<int>(state));
}

SignWeek BuildSignWeek(DateTime date) {
    const int year = date.Calendar().year;
    const int weekNumber = WeekOfYear(date);
    // Sorted by weekday, so the loop below offers the lowest unclaimed one.
    std::map<int, SignReward> days;
    // The table runs from its highest id down; a day's first prize is the one with the lowest.
    const Rows<Tab_Sign>& rows = TableManager::GetSign();
    for (auto entry = rows.rbegin(); entry != rows.rend(); ++entry) {
        const Tab_Sign& row = entry->second;
        if (row.Year() != year || row.WeekOfYear() != weekNumber) continue;
        days[row.DayOfWeek()].rewards.push_back(Reward::From(row));
    }

    SignWeek week;
    bool prizeDue = SignReward::CanGetRewardToday();
    for (auto& [weekday, day] : days) {
        day.Init(year, weekNumber, weekday);
        if (prizeDue && day.state == SignState::NotReward) {
            day.state = SignState::TipReward;
            prizeDue = false;
        }
        week.push_back(std::make_shared<SignReward>(std::move(day)));
    }
    return week;
}

}  // namespace lumaloo
