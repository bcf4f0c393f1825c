#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace keepsake {

struct RoutineRun;

/// Names a started routine. It may outlive it; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. From inside, the routine goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

/// What a routine is waiting for; made by the functions below. Every wait lasts until a later turn of the routines.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime };

    Kind kind = Kind::NextFrame;
    double deadline = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait Seconds(double scaledSeconds);
Wait RealSeconds(double realSeconds);

/// A coroutine that is spread over frames. Calling its function runs nothing: hand the result to
/// `Behaviour::StartRoutine`, or `co_await` it from another routine. Take arguments by value, and do not make a lambda
/// with captures a routine: both would be gone after the first wait.
///
///     Routine Toast::FadeAfter(float seconds) {
///         co_await RealSeconds(seconds);
///         while (_held) co_await NextFrame();
///         co_await FadeOut();
///     }
///
/// A routine can also await a `RoutineHandle`. An exception reaches the awaiting routine, or else the log.
///
/// g++ 12 destroys a lambda or an aggregate twice when it is a temporary inside a `co_await` expression. Give it a name
/// on the line before.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // For `co_await`: the inner routine runs as a part of the outer one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame outer);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    struct ReturnToOuter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToOuter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    Routine await_transform(RoutineHandle other);
    Routine await_transform(Routine inner) { return inner; }

private:
    friend class Routine;
    friend class RoutineScheduler;

    RoutineRun* _run = nullptr;
    std::coroutine_handle<> _outer;
    std::exception_ptr _failure;
};

}  // namespace keepsake
