/*
 * Holds one signed count of ticks and derives everything else from it. The `From` functions share
 * `FromUnits`, which multiplies whole units as integers and rounds only the fraction. The parts
 * divide as integers and drop what is smaller, while the totals keep it as a fraction.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace keepsake {

/// A signed length of time in ticks of 100 ns. Arithmetic that would overflow throws `std::range_error`.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    // 1.5 gives 15,000 ticks.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts, as on a clock's face; all negative in a negative span.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // A span of 90 minutes has 1 hour here and 30 in `Minutes`; one of -90 has -1 and -30.
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // A double holds each tick exactly up to 2^53 of them, about 28 years; longer spans may be
    // rounded.
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Through the checked subtraction, as the lowest `int64_t` has no positive counterpart and
    // must throw rather than wrap.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    // Compares the ticks, and brings `==` with it.
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t _ticks = 0;
};

}  // namespace keepsake
