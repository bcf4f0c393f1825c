/*
 * Keeps one reading of the device's clock and derives the present from it: that reading, or the
 * network time set over it, plus the real seconds counted since. Dates are made by adding a span
 * since Unix time 0 to an epoch that shows 08:00, so no time zone is consulted. The new-period
 * tests store their marks as `CurrentTime` texts without milliseconds and read them back through
 * `GetConvertIntDateTime`, whereas the time since a moment needs a text with them. `CheckNowTime`
 * replaces the whole reading, so a network time has to be set after it.
 */
#include "framework/foundation/CorvaneTimeUtils.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/PerRun.h"
#include "framework/foundation/CorvaneDictionaryData.h"

namespace keepsake {

namespace {

constexpr char SecondsPattern[] = "yyyy-MM-dd HH:mm:ss";
constexpr char MillisPattern[] = "yyyy-MM-dd HH:mm:ss fff";
constexpr int DaysPerWeek = 7;

/// Unix time 0 on this clock's face.
DateTime Epoch() {
    // The 8 is the hour, which puts the UTC+8 shift into the starting point: 57600 seconds (16
    // hours) later it is 1970-01-02 00:00.
    return {1970, 1, 1, 8};
}

/// What the time was when the device's clock was read.
struct Reading {
    TimeSpan device = Clock::UtcNow() - DateTime::UnixEpoch();
    // Counted from Unix time 0 and valid for the moment of the reading, because `SecondsAgo` is
    // added on top of it.
    std::optional<TimeSpan> network;
    float realTime = static_cast<float>(Clock::RealTime());

    TimeSpan SinceEpoch() const { return network.value_or(device); }
    float SecondsAgo() const { return static_cast<float>(Clock::RealTime()) - realTime; }
};

PerRun<Reading> reading;

// Negative for a moment still to come. A text without the milliseconds throws.
TimeSpan Since(std::string_view text) {
    const auto moment = DateTime::TryParseExact(text, MillisPattern);
    if (!moment) throw ParseError(Format("'{0}' is not a time of the form {1}.", text, MillisPattern));
    return CorvaneTimeUtils::CurrentNetTime() - *moment;
}

// `periodOf` turns a date into a value that is equal for two dates of the same period. A mark that
// is no date counts as Unix time 0, not as missing.
bool IsNewPeriod(std::string_view name, bool setMark, auto periodOf) {
    const std::string mark = CorvaneDictionaryData::Instance().GetValue(name);
    const bool isNew = mark.empty() || periodOf(CorvaneTimeUtils::GetConvertIntDateTime(mark)) !=
                                           periodOf(CorvaneTimeUtils::CurrentNetTime());
    // Written only when the period is new, so later tests in the same period leave the first mark
    // in place.
    if (isNew && setMark) CorvaneTimeUtils::SetDayTime(name);
    return isNew;
}

}  // namespace

void CorvaneTimeUtils::CheckNowTime() {
    *reading = Reading();
}

void CorvaneTimeUtils::SetNetTime(int64_t seconds) {
    // The epoch cancels out here, leaving the plain span since Unix time 0 that `SinceEpoch`
    // expects.
    reading->network = GetDateTime(seconds) - Epoch();
}

void CorvaneTimeUtils::SetNetTimeMillis(int64_t millis) {
    reading->network = GetDateTimeM(millis) - Epoch();
}

bool CorvaneTimeUtils::IsNetTime() {
    return reading->network.has_value();
}

DateTime CorvaneTimeUtils::CurrentNetTime() {
    return Epoch() + reading->SinceEpoch() + TimeSpan(TruncateToLong(reading->SecondsAgo() * TimeSpan::TicksPerSecond));
}

int64_t CorvaneTimeUtils::CurrentTimeMillis() {
    // Both parts are cut to whole milliseconds before they are added, so the sum can be 1 below
    // the exact value: 0.6 ms and 0.6 ms give 0.
    return reading->SinceEpoch().Ticks() / TimeSpan::TicksPerMillisecond + TruncateToLong(reading->SecondsAgo() * 1000);
}

std::string CorvaneTimeUtils::CurrentTime(bool showMillis) {
    return CurrentNetTime().ToString(showMillis ? MillisPattern : SecondsPattern);
}

std::string CorvaneTimeUtils::CurrentTime(int64_t millis, bool showMillis) {
    return GetDateTimeM(millis).ToString(showMillis ? MillisPattern : SecondsPattern);
}

DateTime CorvaneTimeUtils::GetDateTime(int64_t seconds) {
    return Epoch() + (DateTime::FromUnixSeconds(seconds) - DateTime::UnixEpoch());
}

DateTime CorvaneTimeUtils::GetDateTime(std::string_view seconds) {
    return GetDateTime(Parse<int64_t>(seconds));
}

DateTime CorvaneTimeUtils::GetDateTimeM(int64_t millis) {
    return Epoch() + (DateTime::FromUnixMilliseconds(millis) - DateTime::UnixEpoch());
}

DateTime CorvaneTimeUtils::GetDateTimeM(std::string_view millis) {
    return GetDateTimeM(Parse<int64_t>(millis));
}

int64_t CorvaneTimeUtils::DateTimeToMillis(DateTime time) {
    // Undoes `GetDateTimeM`, so the date must be in UTC+8 as well: 1970-01-01 08:00:01 gives 1000.
    return (time - Epoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime CorvaneTimeUtils::GetConvertIntDateTime(std::string_view text) {
    const int64_t ticks = DateTime::TryParse(text).value_or(Epoch()).Ticks();
    return DateTime(ticks - ticks % TimeSpan::TicksPerSecond);
}

std::string CorvaneTimeUtils::GetShowTime(int64_t seconds, int type) {
    if (type != 1) return {};
    const DateTime date = GetDateTime(seconds);
    return Format("{0}.{1}.{2}", date.Year(), date.Month(), date.Day());
}

std::string CorvaneTimeUtils::GetShowTime(std::string_view seconds, int type) {
    // The text is parsed before the type is looked at, so a bad number throws even for a type that
    // shows nothing.
    return GetShowTime(Parse<int64_t>(seconds), type);
}

double CorvaneTimeUtils::GetTimeSpan(std::string_view since) {
    return Since(since).TotalMilliseconds();
}

double CorvaneTimeUtils::GetTimeSpan(double sinceMillis) {
    return static_cast<double>(CurrentTimeMillis()) - sinceMillis;
}

std::string CorvaneTimeUtils::GetDataTimeSpan(std::string_view since) {
    const int64_t ticks = Since(since).Ticks();
    // The parts are taken from the absolute length so that the sign is written once, in front:
    // 93784.5 seconds before the moment gives "-1.02:03:04.5000000".
    const TimeSpan length(std::abs(ticks));
    std::string text = ticks < 0 ? "-" : "";
    if (length.Days() > 0) text += Format("{0}.", length.Days());
    text += Format("{0:D2}:{1:D2}:{2:D2}", length.Hours(), length.Minutes(), length.Seconds());
    if (const int64_t fraction = length.Ticks() % TimeSpan::TicksPerSecond) text += Format(".{0:D7}", fraction);
    return text;
}

bool CorvaneTimeUtils::IsConsecutiveDay(DateTime a, DateTime b) {
    return std::abs((a - b).Days()) <= 1;
}

bool CorvaneTimeUtils::IsSameWeek(DateTime a, DateTime b, int resetDay, int resetHour) {
    const auto [earlier, later] = std::minmax(a, b);
    // The reset in the calendar week of the earlier date, which may already be behind it. For a
    // Wednesday and the default reset this is the Sunday before, so the next line moves it on to
    // the coming Sunday at 00:00; a later date on that Saturday is still in the same week.
    DateTime reset = earlier.Date().AddDays(resetDay - earlier.DayOfWeek()).AddHours(resetHour);
    if (earlier > reset) reset = reset.AddDays(DaysPerWeek);
    return reset > later;
}

int CorvaneTimeUtils::GetWeekIndexByYear(DateTime time) {
    // Days since Monday. Sunday is 0, so its -1 has to wrap round to 6.
    const auto fromMonday = [](DateTime day) { return Modulo(day.DayOfWeek() - 1, DaysPerWeek); };
    const DateTime newYear(time.Year(), 1, 1);
    // Counts from the Monday on or before New Year. In a year that begins on a Wednesday, 5
    // January gives (4 + 2) / 7 + 1 = 1 and 6 January gives (5 + 2) / 7 + 1 = 2.
    return (time.DayOfYear() - 1 + fromMonday(newYear)) / DaysPerWeek + 1;
}

bool CorvaneTimeUtils::IsNewDay(std::string_view name, bool setMark) {
    return IsNewPeriod(name, setMark, [](DateTime time) { return time.Date(); });
}

bool CorvaneTimeUtils::IsNewWeek(std::string_view name, bool setMark) {
    return IsNewPeriod(name, setMark, GetWeekIndexByYear);
}

bool CorvaneTimeUtils::IsNewMonth(std::string_view name, bool setMark) {
    return IsNewPeriod(name, setMark, [](DateTime time) { return time.Month(); });
}

bool CorvaneTimeUtils::IsNewYear(std::string_view name, bool setMark) {
    return IsNewPeriod(name, setMark, [](DateTime time) { return time.Year(); });
}

bool CorvaneTimeUtils::IsFirstDay() {
    // Turns false once the day mark is written, which the first `IsNewDay()` does by default, so
    // ask this before it.
    return CorvaneDictionaryData::Instance().GetValue(DayMark).empty();
}

void CorvaneTimeUtils::SetDayTime(std::string_view name) {
    CorvaneDictionaryData::Instance().SetValue(name, CurrentTime(false));
}

}  // namespace keepsake
