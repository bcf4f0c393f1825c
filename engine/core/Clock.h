#pragma once

#include "engine/core/DateTime.h"

namespace keepsake {

/// All the time the game knows. Real and scaled time move once a frame, by what the frame loop hands to the stage; the
/// wall clock is the device's unless it has been made virtual. Nothing else may ask the system for the time, so that a
/// run can be replayed.
class Clock {
public:
    /// The longest step of scaled time, so that a stall does not skip an animation.
    static constexpr double MaxDelta = 1.0 / 3;

    /// Scaled seconds: of this frame, and since the start. They stand still at speed 0.
    static float Delta();
    static double Time();
    /// Real seconds: of this frame, and since the start.
    static float RealDelta();
    static double RealTime();
    static int64_t Frame();

    static float Speed();
    /// Takes effect from the next frame. A negative speed counts as 0.
    static void SetSpeed(float speed);

    /// The device's wall clock, in UTC and in its own zone.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    /// Sets the wall clock, which from then on moves with real time only. On virtual time, work on other threads is
    /// waited for, so that it ends in the same frame in every run.
    static void SetVirtualUtc(DateTime now);
    static bool IsVirtual();

    /// For the stage: begins a frame.
    static void Advance(double realSeconds);
};

}  // namespace keepsake
