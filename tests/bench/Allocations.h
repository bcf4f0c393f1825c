#pragma once

#include <cstdint>

namespace keepsake {

/// How often this thread has called `operator new`.
int64_t AllocationCount();

}  // namespace keepsake
