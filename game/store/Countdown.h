#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

namespace keepsake {

/// "02:15:09". Whole days are left out.
std::string HoursMinutesSeconds(TimeSpan span);
/// Until the game clock's next midnight, when daily allowances come back.
TimeSpan TimeToMidnight();

}  // namespace keepsake
