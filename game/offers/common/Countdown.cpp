/*
 * Formats the time left for the offers' timers, computes their end stamps and drives their ticks.
 */
#include "game/offers/common/Countdown.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"

namespace keepsake {

std::string CountdownText(int seconds) {
    return CommonTools::TimeCountDownFormat(0, seconds);
}

std::string ClockText(TimeSpan left) {
    // Clamped before it is split, or a past span would give negative parts.
    left = std::max(left, TimeSpan());
    return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string DaysAndClockText(TimeSpan left) {
    return Format("{0}d {1}", std::max(left.Days(), 0), ClockText(left));
}

TimeSpan TimeToMidnight() {
    const DateTime now = GameEntry::Time->CurrentTime();
    return TimeComponent::GetNextDay(now) - now;
}

int StampAfterHours(DateTime start, int hours) {
    // A 64-bit factor makes the product 64-bit too, so large hours do not overflow before the
    // result is saturated.
    constexpr int64_t SecondsPerHour = TimeSpan::TicksPerHour / TimeSpan::TicksPerSecond;
    return SaturateToInt(start.ToUnixSeconds() + hours * SecondsPerHour);
}

Routine EverySecond(Callback<> tick) {
    // The callback is tested before each call, so the routine ends once it turns empty.
    while (tick) {
        tick();
        co_await RealSeconds(1);
    }
}

}  // namespace keepsake
