#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Math.h"

namespace keepsake {
namespace {

constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t DaysBeforeYear10000 = 3'652'059;
constexpr int64_t MaxTicks = DaysBeforeYear10000 * TimeSpan::TicksPerDay - 1;

void Require(bool valid) {
    if (!valid) throw std::range_error("The date is out of range.");
}

std::chrono::year_month_day CivilDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

TimeSpan ZoneOffsetAt(int64_t utcSeconds) {
    tzset();
    const auto moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    return localtime_r(&moment, &local) ? TimeSpan::FromSeconds(local.tm_gmtoff) : TimeSpan();
}

DateTime ShiftWithinRange(DateTime time, TimeSpan shift) {
    return DateTime(std::clamp<int64_t>(time.Ticks() + shift.Ticks(), 0, MaxTicks));
}

}  // namespace

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
    Require(ticks >= 0 && ticks <= MaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    Require(day >= 1 && day <= DaysInMonth(year, month));
    Require(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    Require(millisecond >= 0 && millisecond < 1000);
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Max() {
    return DateTime(MaxTicks);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::DaysInMonth(int year, int month) {
    Require(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CivilDate(_ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CivilDate(_ticks).day());
}

int DateTime::DayOfWeek() const {
    return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7);  // The first day of year 1 was a Monday.
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    const int months = SaturatingAdd(Year() * 12 + Month() - 1, count);
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

int64_t DateTime::ToUnixSeconds() const {
    return ToUnixMilliseconds() / 1000;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return (_ticks - DaysBeforeUnixEpoch * TimeSpan::TicksPerDay) / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::ToLocal() const {
    return ShiftWithinRange(*this, ZoneOffsetAt(ToUnixSeconds()));
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the moment we are looking for; a first guess lands on the right side of a clock change.
    const DateTime guess = ShiftWithinRange(*this, -ZoneOffsetAt(ToUnixSeconds()));
    return ShiftWithinRange(*this, -ZoneOffsetAt(guess.ToUnixSeconds()));
}

}  // namespace keepsake
