/*
 * Checks the framework's clock, its marks for new days, months and years, and its calendar
 * arithmetic. The clock tests use a fixture that sets a virtual device time and then moves on by
 * running frames, while the calendar test passes fixed dates and needs no fixture. Within a test
 * the order of calls matters, because the clock and the marks carry over from one line to the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

using Time = CorvaneTimeUtils;

struct FrameworkClock : testing::Test, TestFramework {
    static void SetWallTime(DateTime time) {
        // The argument is a time on the framework's clock, eight hours ahead of UTC. CheckNowTime
        // must follow, since a change of the device's clock is otherwise ignored.
        Clock::SetVirtualUtc(time.AddHours(-8));
        Time::CheckNowTime();
    }
};

TEST_F(FrameworkClock, RunsInUtcPlusEightAndIgnoresALaterChangeOfTheDevicesClock) {
    EXPECT_EQ(Time::CurrentTime(), "2025-03-10 20:00:00 000");
    Clock::SetVirtualUtc({2030, 1, 1});
    stage.RunFrame(90.5);
    EXPECT_EQ(Time::CurrentTime(), "2025-03-10 20:01:30 500");
    EXPECT_EQ(Time::CurrentTime(Time::CurrentTimeMillis(), false), "2025-03-10 20:01:30");
    EXPECT_EQ(Time::GetDataTimeSpan("2025-03-09 20:00:00 000"), "1.00:01:30.5000000");
    EXPECT_EQ(Time::GetDataTimeSpan("2025-03-10 20:01:31 500"), "-00:00:01");
    EXPECT_ANY_THROW(Time::GetTimeSpan("2025-03-10 20:00:00"));

    // The new time counts from the start of the run, so the 90.5 seconds already played are added
    // to 08:00:00.
    Time::SetNetTime(0);
    EXPECT_EQ(Time::CurrentTime(false), "1970-01-01 08:01:30");
}

TEST_F(FrameworkClock, MarksMoveOnlyWhenAskedAndMonthsAreBlindToTheYear) {
    SetWallTime({2025, 3, 10, 23, 59});
    // Neither this call, the separate "Other" mark nor IsFirstDay moves the default mark. The
    // plain call does, so it answers true once and then false.
    EXPECT_TRUE(Time::IsNewDay(false));
    EXPECT_TRUE(Time::IsNewDay("Other"));
    EXPECT_TRUE(Time::IsFirstDay());
    EXPECT_TRUE(Time::IsNewDay());
    EXPECT_FALSE(Time::IsNewDay());
    // 61 seconds after 23:59:00 it is one second past midnight.
    stage.RunFrame(61);
    EXPECT_TRUE(Time::IsNewDay());

    SetWallTime({2026, 3, 10});
    // A year later the month number is the same, and so is the week number, 11 in both years. The
    // year alone tells the dates apart.
    EXPECT_FALSE(Time::IsNewMonth("Other"));
    EXPECT_FALSE(Time::IsNewWeek("Other"));
    EXPECT_TRUE(Time::IsNewYear("Other"));
}

TEST(FrameworkCalendar, WeeksBeginOnMondayOrAtTheirResetMoment) {
    // 1 January 2023 is a Sunday, so week 1 lasts one day and the year ends in week 53.
    const std::pair<DateTime, int> weeks[] = {{{2024, 1, 1}, 1}, {{2024, 1, 7, 23}, 1}, {{2024, 1, 8}, 2},
                                              {{2023, 1, 1}, 1}, {{2023, 1, 2}, 2},     {{2023, 12, 31}, 53}};
    for (const auto& [date, week] : weeks) EXPECT_EQ(Time::GetWeekIndexByYear(date), week) << date.ToString();

    const DateTime mondayReset(2025, 3, 10, 5);
    // 6.9 days later it is Monday 02:36, still before the reset at 05:00.
    EXPECT_TRUE(Time::IsSameWeek(mondayReset.AddDays(6.9), mondayReset.AddHours(1), 1, 5));
    EXPECT_FALSE(Time::IsSameWeek(mondayReset.AddHours(-1), mondayReset.AddHours(1), 1, 5));
    EXPECT_FALSE(Time::IsSameWeek(mondayReset, mondayReset, 1, 5));
    // The limit is 48 hours, not the calendar: 47 hours on it is already Wednesday, 04:00.
    EXPECT_TRUE(Time::IsConsecutiveDay(mondayReset, mondayReset.AddHours(47)));
    EXPECT_FALSE(Time::IsConsecutiveDay(mondayReset, mondayReset.AddHours(48)));
}

}  // namespace

}  // namespace keepsake
