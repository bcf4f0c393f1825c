#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace keepsake {

/// A date and time of day with no zone: ticks of 100 ns since the start of year 1, up to the end of year 9999. Whatever
/// would leave that range, or name a day that does not exist, throws `std::range_error`. The current time comes from
/// `Clock`.
///
/// Patterns: yyyy yy, MMM MM M, ddd dd d, HH H, hh h, mm m, ss s, f to fffffff, tt; text in single quotes or after a
/// backslash stands as it is. "O" alone is yyyy-MM-ddTHH:mm:ss.fffffff, and "R" alone the date of an HTTP header.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// Reads yyyy-MM-dd (or with slashes), then optionally a space or 'T' and HH:mm[:ss[.fffffff]]. With a closing 'Z'
    /// or an offset such as +08:00 the result is in UTC.
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The first of January is 1.
    int DayOfYear() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day beyond the new month's end becomes its last.
    DateTime AddMonths(int count) const;

    /// Since 1970-01-01 00:00 on the same clock; no zone is applied.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    /// Takes this as UTC and gives the wall time of the device's zone, and the reverse.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace keepsake
