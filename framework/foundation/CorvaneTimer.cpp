/*
 * Creates timers, hands them to a manager found or added under the stage's root, and carries out
 * their changes of state. A timer keeps no running total: the time elapsed is the clock minus its
 * start, and pausing or cancelling stores that value as it stands. The manager calls `Update`,
 * which reports progress and then completes a timer that is due.
 */
#include "framework/foundation/CorvaneTimer.h"

#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneTimerManager.h"
#include "framework/platform/CorvaneGameEntryBase.h"

namespace keepsake {

namespace {

Ref<CorvaneTimerManager> manager;

CorvaneTimerManager& FindOrCreateManager() {
    Node& root = Stage::Current().Root();
    // A manager on a node that is being destroyed must not take new timers. The search may return
    // that same one, hence the second test before adding another.
    if (!manager || manager->GetNode().IsDestroying()) manager = root.FindInChildren<CorvaneTimerManager>();
    if (!manager || manager->GetNode().IsDestroying())
        manager = root.AddChild("CorvaneTimerManager").Add<CorvaneTimerManager>();
    return *manager;
}

/// Runs a callback of the timer's owner, logging what it throws.
void Report(const auto& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        CorvaneDebug::Error(failure.what());
    }
}

}  // namespace

CorvaneTimer::Handle CorvaneTimer::Register(float duration, Callback<> onComplete, Callback<float> onUpdate,
                                            bool isLooped, bool useRealTime, const Behaviour* autoDestroyOwner) {
    if (CorvaneGameEntryBase::IsDestroy()) {
        CorvaneDebug::LogW0("The game has destroy and no need to execute timer register");
        return nullptr;
    }
    Handle timer(new CorvaneTimer);
    timer->_duration = duration;
    timer->_onComplete = std::move(onComplete);
    timer->_onUpdate = std::move(onUpdate);
    timer->_isLooped = isLooped;
    timer->_usesRealTime = useRealTime;
    timer->_autoDestroyOwner = autoDestroyOwner;
    // Remembered apart from the reference, since an owner that is gone would otherwise look like
    // no owner at all.
    timer->_hasAutoDestroyOwner = autoDestroyOwner != nullptr;
    // Read only after `_usesRealTime` is set, because that flag picks the clock.
    timer->_startTime = timer->_lastUpdateTime = timer->GetWorldTime();
    FindOrCreateManager().RegisterCorvaneTimer(timer);
    return timer;
}

void CorvaneTimer::Cancel(const Handle& timer) {
    if (timer) timer->Cancel();
}

void CorvaneTimer::Pause(const Handle& timer) {
    if (timer) timer->Pause();
}

void CorvaneTimer::Resume(const Handle& timer) {
    if (timer) timer->Resume();
}

void CorvaneTimer::CancelAllRegisteredCorvaneTimers() {
    // Nothing is created here: without a manager there is no timer to act on.
    if (manager) manager->CancelAllCorvaneTimers();
}

void CorvaneTimer::PauseAllRegisteredCorvaneTimers() {
    if (manager) manager->PauseAllCorvaneTimers();
}

void CorvaneTimer::ResumeAllRegisteredCorvaneTimers() {
    if (manager) manager->ResumeAllCorvaneTimers();
}

void CorvaneTimer::Cancel() {
    if (IsDone()) return;
    // Taken before the pause is cleared, so a timer cancelled while paused keeps the value of the
    // pause.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

void CorvaneTimer::Pause() {
    if (!IsPaused() && !IsDone()) _timeElapsedBeforePause = GetTimeElapsed();
}

void CorvaneTimer::Resume() {
    if (!IsDone()) _timeElapsedBeforePause.reset();
}

float CorvaneTimer::GetTimeElapsed() const {
    // Hides the overshoot of the last frame: a 5 second timer stepped at 5.02 seconds reports 5.
    if (_isCompleted || IsDue()) return _duration;
    return _timeElapsedBeforeCancel.value_or(_timeElapsedBeforePause.value_or(GetWorldTime() - _startTime));
}

float CorvaneTimer::GetWorldTime() const {
    return static_cast<float>(_usesRealTime ? Clock::RealTime() : Clock::Time());
}

void CorvaneTimer::Update() {
    if (IsDone()) return;
    const float now = GetWorldTime();
    const float delta = now - std::exchange(_lastUpdateTime, now);
    if (IsPaused()) {
        // The start moves along with the clock, so paused frames do not count. `_lastUpdateTime`
        // advances in them too, which keeps the delta to one step.
        _startTime += delta;
        return;
    }
    // A progress callback that fails must not hold back the timers after it, frame after frame.
    Report([this] { _onUpdate(GetTimeElapsed()); });
    if (IsDue()) Complete();
}

void CorvaneTimer::Complete() {
    // Called before `_isLooped` is read, so the callback can still decide with `SetLooped` whether
    // there is another run.
    Report(_onComplete);
    if (_isLooped)
        _startTime = GetWorldTime();
    else
        _isCompleted = true;
}

}  // namespace keepsake
