#pragma once

#include <functional>
#include <future>

#include "engine/core/Callback.h"

namespace keepsake {

/// Runs `work` on another thread, then `done` on the game's, among the completions of a later frame; on virtual time
/// always the very next. It is for decoding and the like: `work` must touch nothing but what it owns, not even the log.
/// An exception in it is logged, and `done` still runs. Share the result through a `std::shared_ptr`. Whoever cannot
/// wait for `done` may wait for the returned future instead, which is ready when `work` has ended. With no `work`,
/// only `done` runs, as if there had been some.
std::shared_future<void> RunInBackground(std::function<void()> work, Callback<> done);

/// Hands the heap's free pages back to the system, which the allocator does not do by itself for those below its top:
/// for a moment when the game has moved on and much that it held is gone, such as pictures let go or a level left. On
/// another thread, for it walks every heap; when one is still under way, it does nothing.
void ReturnFreeMemory();

/// Waits for all the work in flight. On virtual time, whoever steps the frames calls it between them: what the next
/// frame delivers is then ready at its start, and the wait is no frame's. Returns the seconds waited.
double FinishBackgroundWork();

}  // namespace keepsake
