/*
 * Checks DateTime in both directions between calendar and ticks, at the ends of its range and on
 * dates that do not exist, and then checks the clock that the simulated world drives.
 */
#include "engine/core/date_time.hpp"

#include "support/world_test.hpp"

namespace lumaloo {
namespace {

TEST(Dates, CalendarDatesGoToTicksAndBack) {
    // A tick is 100 nanoseconds, counted from the first day of year 1. Weekdays start with Sunday
    // as 0, and 3 March 2024 is day 31 + 29 + 3 = 63.
    const struct {
        CalendarTime calendar;
        int64_t ticks;
        std::string text;
        int dayOfWeek, dayOfYear;
    } cases[] = {
        {{1, 1, 1}, 0, "0001-01-01 00:00:00", 1, 1},
        {{1970, 1, 1}, 621'355'968'000'000'000, "1970-01-01 00:00:00", 4, 1},
        {{2024, 3, 3, 13, 5, 9}, 638'450'679'090'000'000, "2024-03-03 13:05:09", 0, 63},
        {{9999, 12, 31, 23, 59, 59}, 3'155'378'975'990'000'000, "9999-12-31 23:59:59", 5, 365},
    };
    for (const auto& c : cases) {
        const DateTime time = DateTime::FromCalendar(c.calendar).value();
        EXPECT_EQ(time.ticks, c.ticks);
        EXPECT_EQ(time.Format("yyyy-MM-dd HH:mm:ss"), c.text);
        EXPECT_EQ(time.DayOfWeek(), c.dayOfWeek) << c.text;
        EXPECT_EQ(time.DayOfYear(), c.dayOfYear) << c.text;
    }
}

TEST(Dates, ThoseThatDoNotExistAreRefused) {
    // 2100 is no leap year, and month 257 would turn into January if it were cut to 8 bits.
    const CalendarTime impossible[] = {
        {2100, 2, 29}, {2026, 4, 31}, {2026, 257, 1}, {0, 1, 1}, {2026, 1, 1, 24}};
    for (const CalendarTime& time : impossible) EXPECT_FALSE(DateTime::FromCalendar(time)) << time.year;
    EXPECT_THROW(DateTime::LocalFromUnixSeconds(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime::LocalFromUnixSeconds(INT64_MIN), std::out_of_range);
}

using WallClock = WorldTest;

TEST_F(WallClock, SimulatedTimeMovesWithTheFrames) {
    Pass(90.5);
    // The format has no fractions, so the half second does not show.
    EXPECT_EQ(DateTime::UtcNow().Format("yyyyMMdd HH:mm:ss"), "20260302 04:01:30");
}

}  // namespace
}  // namespace lumaloo
