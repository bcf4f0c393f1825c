#pragma once

#include <memory>
#include <optional>

#include "engine/core/Callback.h"

namespace keepsake {

class Behaviour;

/// A one-shot or repeating timer, advanced once a frame. It runs whether or not its handle is kept.
///
///     _retry = CorvaneTimer::Register(5, {this, &VersionCheck::Retry});
///     CorvaneTimer::Cancel(_retry);
///
/// A looped timer starts each run in the frame in which the last one ended, so it drifts.
class CorvaneTimer {
public:
    using Handle = std::shared_ptr<CorvaneTimer>;

    /// Never calls back at once. `onUpdate` hears the elapsed seconds every frame. The timer ends silently when
    /// `autoDestroyOwner` is destroyed. Null once the game is shutting down.
    static Handle Register(float duration, Callback<> onComplete, Callback<float> onUpdate = {}, bool isLooped = false,
                           bool useRealTime = false, const Behaviour* autoDestroyOwner = nullptr);

    /// These three accept a null handle.
    static void Cancel(const Handle& timer);
    static void Pause(const Handle& timer);
    static void Resume(const Handle& timer);

    static void CancelAllRegisteredCorvaneTimers();
    /// These two pass over timers that have not had their first step.
    static void PauseAllRegisteredCorvaneTimers();
    static void ResumeAllRegisteredCorvaneTimers();

    void Cancel();
    void Pause();
    void Resume();

    float Duration() const { return _duration; }
    bool UsesRealTime() const { return _usesRealTime; }
    bool IsLooped() const { return _isLooped; }
    void SetLooped(bool looped) { _isLooped = looped; }
    const Callback<>& OnComplete() const { return _onComplete; }

    bool IsCompleted() const { return _isCompleted; }
    bool IsCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool IsPaused() const { return _timeElapsedBeforePause.has_value(); }
    /// Completed, cancelled or without its owner: it will never call again.
    bool IsDone() const { return _isCompleted || IsCancelled() || (_hasAutoDestroyOwner && !_autoDestroyOwner); }

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return _duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return _duration > 0 ? GetTimeElapsed() / _duration : 1; }
    float GetRatioRemaining() const { return 1 - GetRatioComplete(); }

private:
    friend class CorvaneTimerManager;

    CorvaneTimer() = default;

    float GetWorldTime() const;
    bool IsDue() const { return GetWorldTime() >= _startTime + _duration; }
    void Update();
    void Complete();

    float _duration = 0;
    bool _isLooped = false;
    bool _isCompleted = false;
    bool _usesRealTime = false;
    Callback<> _onComplete;
    Callback<float> _onUpdate;
    float _startTime = 0;
    float _lastUpdateTime = 0;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    Ref<const Object> _autoDestroyOwner;
    bool _hasAutoDestroyOwner = false;
};

/// A timer that ends with `behaviour`.
inline CorvaneTimer::Handle AttachCorvaneTimer(const Behaviour& behaviour, float duration, Callback<> onComplete,
                                               Callback<float> onUpdate = {}, bool isLooped = false,
                                               bool useRealTime = false) {
    return CorvaneTimer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                                  &behaviour);
}

}  // namespace keepsake
