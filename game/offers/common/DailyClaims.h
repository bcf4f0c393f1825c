#pragma once

#include <string_view>

// What the rewards that come once a day have in common.
namespace keepsake {

/// Whether the clock has network time. If not, says so in a toast and has the clock try again.
bool RequireNetworkTime();

/// A counter in the settings. A negative one is logged and removed, and so reads as 0.
int ReadStoredCount(std::string_view key);

}  // namespace keepsake
