/*
 * Works out zoom, pan, expression and sparkle opacity for a clip at a given time. Nothing is
 * carried over from one call to the next, so frames can be asked for in any order.
 */
#include "bake/stories/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keepsake::bake {

namespace {

constexpr double SubtitledSeconds = 4.5;
constexpr double BlinkSeconds = 0.13;
constexpr double IdleBlinkAt = 2.6;
constexpr double OpenChangeAt = 3;
constexpr double FinishChangeAt = 1.8;
constexpr double CelebrationFadeSeconds = 0.8;
constexpr double IdlePan = 5;
constexpr double OpenPan = 14;

// Starts and stops gently, as the slope is 0 at both ends: 0.25 gives 0.156 and 0.5 gives 0.5.
// Shares outside 0 to 1 are clamped, so callers need not limit the time.
double Eased(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// A blink hides the change from one face to the next.
Expression Around(double seconds, double blinkAt, Expression after) {
    if (seconds < blinkAt) return Expression::Posed;
    return seconds < blinkAt + BlinkSeconds ? Expression::Blinking : after;
}

}  // namespace

const char* SuffixOf(Clip clip) {
    if (clip == Clip::Open) return "StoryOpen";
    return clip == Clip::Idle ? "StoryIdle" : "StoryFinish";
}

double SecondsOf(Clip clip) {
    return clip == Clip::Idle ? LoopSeconds : SubtitledSeconds;
}

Moment MomentOf(Clip clip, double seconds) {
    Moment moment;
    moment.seconds = seconds;
    const double progress = Eased(seconds / SecondsOf(clip));
    switch (clip) {
        case Clip::Open:
            // Halfway through, the zoom is 1.08 and the pan 7; both come to rest at the values of
            // the still.
            moment.zoom = std::lerp(LongestZoom, 1.0, progress);
            moment.pan.x = OpenPan * (1 - progress);
            moment.expression = Around(seconds, OpenChangeAt, Expression::Afterwards);
            break;
        case Clip::Idle:
            // One full sine wave per loop: the pan is 0 at both ends and moving at the same speed,
            // so the repeat does not show.
            moment.pan.x = IdlePan * std::sin(2 * std::numbers::pi * seconds / LoopSeconds);
            moment.expression = Around(seconds, IdleBlinkAt, Expression::Posed);
            break;
        case Clip::Finish:
            moment.zoom = std::lerp(1.0, LongestZoom, progress);
            moment.expression = Around(seconds, FinishChangeAt, Expression::Afterwards);
            // The added half centres the fade on the change of face: it starts at 1.4 seconds, is
            // half done at 1.8 and complete at 2.2.
            moment.celebration = Eased((seconds - FinishChangeAt) / CelebrationFadeSeconds + 0.5);
            break;
    }
    return moment;
}

}  // namespace keepsake::bake
