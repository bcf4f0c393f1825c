/*
 * Joins routines that await one another into a single run, of which only the innermost frame is
 * resumed. Awaiting a routine passes control straight into it, and its end passes control back
 * out; awaiting a `Wait` stores it in the run and suspends the chain.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Clock.h"
#include "engine/scene/RoutineScheduler.h"

namespace keepsake {
namespace {

Routine UntilEnded(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    const auto run = _run.lock();
    if (!run || std::exchange(run->stopped, true)) return;
    // A routine that stops itself is still executing, so its frames must survive this call; the
    // scheduler's Resume frees them once control is back.
    if (!run->executing) run->outermost.reset();
}

Wait Seconds(double scaledSeconds) {
    return {Wait::Kind::ScaledTime, Clock::Time() + scaledSeconds};
}

Wait RealSeconds(double realSeconds) {
    return {Wait::Kind::RealTime, Clock::RealTime() + realSeconds};
}

std::coroutine_handle<> Routine::await_suspend(Frame outer) {
    promise_type& inner = _frame.promise();
    inner._outer = outer;
    inner._run = outer.promise()._run;
    // A run stopped from inside goes no deeper: the no-op handle returns control to whoever
    // resumed it.
    if (inner._run->stopped) return std::noop_coroutine();
    return inner._run->innermost = _frame;
}

void Routine::await_resume() const {
    if (_frame.promise()._failure) std::rethrow_exception(_frame.promise()._failure);
}

std::coroutine_handle<> Routine::promise_type::ReturnToOuter::await_suspend(Frame ended) noexcept {
    const promise_type& inner = ended.promise();
    if (!inner._outer || inner._run->stopped) return std::noop_coroutine();
    return inner._run->innermost = inner._outer;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    _run->wait = wait;
    _run->waitingSinceFrame = Clock::Frame();
    return {};
}

Routine Routine::promise_type::await_transform(RoutineHandle other) {
    return UntilEnded(std::move(other));
}

}  // namespace keepsake
