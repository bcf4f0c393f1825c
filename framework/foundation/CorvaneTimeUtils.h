#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace keepsake {

/// The framework's clock. It reads the device's time once and then counts real seconds, so setting the device's clock
/// does not move it. Every date here is wall time in UTC+8, whatever the device's zone. The game's features use the
/// trusted clock instead.
class CorvaneTimeUtils {
public:
    /// Reads the device's time again, and drops any network time.
    static void CheckNowTime();
    /// Unix time as it was at the last `CheckNowTime`.
    static void SetNetTime(int64_t seconds);
    static void SetNetTimeMillis(int64_t millis);
    static bool IsNetTime();

    static DateTime CurrentNetTime();
    /// Unix milliseconds.
    static int64_t CurrentTimeMillis();
    /// "yyyy-MM-dd HH:mm:ss fff", or without the milliseconds: of now, and of a Unix time.
    static std::string CurrentTime(bool showMillis = true);
    static std::string CurrentTime(int64_t millis, bool showMillis = true);

    // To and from Unix time. A text that is not a number throws.

    static DateTime GetDateTime(int64_t seconds);
    static DateTime GetDateTime(std::string_view seconds);
    static DateTime GetDateTimeM(int64_t millis);
    static DateTime GetDateTimeM(std::string_view millis);
    static DateTime MillisToDateTime(const auto& millis) { return GetDateTimeM(millis); }
    static int64_t DateTimeToMillis(DateTime time);
    static int64_t DateTime2SJC(DateTime time) { return DateTimeToMillis(time); }
    /// A stored date, cut to whole seconds; Unix time 0 when the text is not one.
    static DateTime GetConvertIntDateTime(std::string_view text);
    /// "2025.3.9" for type 1, and nothing for any other.
    static std::string GetShowTime(int64_t seconds, int type = 1);
    static std::string GetShowTime(std::string_view seconds, int type = 1);

    // The time since a moment. The text must be one of `CurrentTime`, with milliseconds.

    /// In milliseconds.
    static double GetTimeSpan(std::string_view since);
    static double GetTimeSpan(double sinceMillis);
    /// "[-][d.]hh:mm:ss[.fffffff]"
    static std::string GetDataTimeSpan(std::string_view since);

    static bool IsSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }
    static bool IsToday(DateTime time) { return IsSameDay(time, CurrentNetTime()); }
    static bool IsSameMonth(DateTime a, DateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }
    /// Less than 48 hours apart, whatever the calendar says.
    static bool IsConsecutiveDay(DateTime a, DateTime b);
    /// For weeks that end on that day (Sunday is 0) at that hour.
    static bool IsSameWeek(DateTime a, DateTime b, int resetDay = 0, int resetHour = 0);
    /// Weeks begin on Monday, and the first of January is in week 1.
    static int GetWeekIndexByYear(DateTime time);

    // Marks, kept in `CorvaneDictionaryData`. A test is true when there is no mark or its period is over, and then
    // moves the mark to now unless told not to. The week and month tests do not compare the year.

    static bool IsNewDay(bool setMark = true) { return IsNewDay(DayMark, setMark); }
    static bool IsNewDay(std::string_view name, bool setMark = true);
    /// Without this a literal name would be taken for the flag.
    static bool IsNewDay(const char* name, bool setMark = true) { return IsNewDay(std::string_view(name), setMark); }
    static bool IsNewWeek(std::string_view name, bool setMark = true);
    static bool IsNewMonth(std::string_view name, bool setMark = true);
    static bool IsNewYear(std::string_view name, bool setMark = true);
    static bool IsFirstDay();
    static void SetDayTime(std::string_view name = DayMark);

private:
    static constexpr char DayMark[] = "DayTime";
};

}  // namespace keepsake
