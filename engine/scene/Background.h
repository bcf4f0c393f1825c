#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace keepsake {

/// Runs `work` on another thread, then `done` on the game's, among the completions of a later frame; on virtual time
/// always the very next. It is for decoding and the like: `work` must touch nothing but what it owns, not even the log.
/// An exception in it is logged, and `done` still runs. Share the result through a `std::shared_ptr`.
void RunInBackground(std::function<void()> work, Callback<> done);

}  // namespace keepsake
