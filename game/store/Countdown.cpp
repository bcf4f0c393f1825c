/*
 * Formats a time span as a clock, and measures how much of the game's day is left.
 */
#include "game/store/Countdown.h"

#include "engine/core/Format.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"

namespace keepsake {

std::string HoursMinutesSeconds(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

TimeSpan TimeToMidnight() {
    // Read once, so both terms use the same instant.
    const DateTime now = GameEntry::Time->CurrentTime();
    return TimeComponent::GetNextDay(now) - now;
}

}  // namespace keepsake
