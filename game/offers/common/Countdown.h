#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"

// The texts of the offers' timers, and what keeps them running. A span that is past reads as zero.
namespace keepsake {

/// "00:59", "01:00:00", "1d 01:01:01".
std::string CountdownText(int seconds);
/// "01:02:03": whole days are dropped.
std::string ClockText(TimeSpan left);
/// "0d 01:02:03".
std::string DaysAndClockText(TimeSpan left);

/// Until the game clock's next midnight, when daily allowances come back.
TimeSpan TimeToMidnight();

/// The stamp of `CommonTools` that many hours after `start`. Pushed hours can be anything, so it saturates.
int StampAfterHours(DateTime start, int hours);

/// Calls at once, and then every second of real time: `StartRoutine(EverySecond({this, &View::RefreshTime}))`.
Routine EverySecond(Callback<> tick);

}  // namespace keepsake
