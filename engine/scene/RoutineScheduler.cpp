/*
 * Holds started routines and, in each turn, resumes those whose wait is over until they wait again
 * or end. Stopped runs leave the list only after the turn's loop.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace keepsake {
namespace {

// Thirty frames of 1/60 s must count as half a second, whichever way the sum rounds.
constexpr double TimeTolerance = 1e-6;

bool IsDue(const RoutineRun& run, RoutineScheduler::Turn turn) {
    if (run.stopped) return false;
    if (turn == RoutineScheduler::Turn::EndOfFrame) return run.wait.kind == Wait::Kind::EndOfFrame;
    // A wait begun in this frame is not due before the next, so even `Seconds(0)` takes a frame.
    if (Clock::Frame() == run.waitingSinceFrame) return false;
    switch (run.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::ScaledTime: return Clock::Time() + TimeTolerance >= run.wait.deadline;
        case Wait::Kind::RealTime: return Clock::RealTime() + TimeTolerance >= run.wait.deadline;
        default: return false;
    }
}

}  // namespace

std::shared_ptr<RoutineRun> RoutineScheduler::Add(Routine routine) {
    auto run = std::make_shared<RoutineRun>();
    routine._frame.promise()._run = run.get();
    // Moving the `Routine` below moves only its handle; the coroutine frame stays put, so this
    // copy remains valid.
    run->innermost = routine._frame;
    run->outermost.emplace(std::move(routine));
    return _runs.emplace_back(std::move(run));
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.executing = true;
    run.innermost.resume();
    run.executing = false;

    if (run.outermost->_frame.done()) {
        run.stopped = true;
        Guarded([&] { run.outermost->await_resume(); });
    }
    if (run.stopped) run.outermost.reset();
}

void RoutineScheduler::RunTurn(Turn turn) {
    // The count is fixed beforehand, so routines started during the turn wait for a later one.
    // Indexes survive the list growing meanwhile.
    for (size_t i = 0, count = _runs.size(); i < count; ++i)
        if (IsDue(*_runs[i], turn)) Resume(*_runs[i]);
    std::erase_if(_runs, [](const auto& run) { return run->stopped; });
}

}  // namespace keepsake
