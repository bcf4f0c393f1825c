#include "engine/motion/TweenState.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace keepsake {
namespace {

// Durations are floats, so a sum of frames may fall just short of the one it equals.
constexpr double TimeTolerance = 1e-5;

}  // namespace

void TweenState::Tick() {
    const bool linkHidden = onLinkDisabled && !(link && link->ActiveInHierarchy());
    if (!IsActive() || (linkHidden && (!link || onLinkDisabled == OnDisable::Kill))) return Kill();
    if (paused || linkHidden) return;

    const float step = unscaled ? Clock::RealDelta() : Clock::Delta();
    if (step == 0 && delay + length > 0) return;
    elapsed += step;
    AdvanceTo(elapsed);
}

void TweenState::Complete() {
    if (!IsEndless()) AdvanceTo(delay + Duration());
}

void TweenState::Kill() {
    if (std::exchange(dead, true)) return;
    for (const Part& part : parts) part.tween->Kill();
    Guarded(onKill.Take());
}

// Any callback may kill or complete this tween, hence the repeated tests.
void TweenState::AdvanceTo(double time) {
    time -= delay;
    if (!IsActive() || time + TimeTolerance < 0) return;
    if (!std::exchange(started, true)) Guarded(onStart);
    if (IsActive() && begin) Guarded([this] { apply = std::exchange(begin, nullptr)(); });

    while (IsActive() && loopsDone != loops && time + TimeTolerance >= length * (loopsDone + 1)) {
        PlayLoopTo(length);
        if (!IsActive()) return;
        ++loopsDone;
        Guarded(onLoop);
        if (IsActive() && loopsDone != loops && !RunsBackwards(loopsDone)) RearmParts();
        if (IsEndless() && length < TimeTolerance) break;
    }
    if (IsActive() && loopsDone != loops) PlayLoopTo(time - length * loopsDone);
    if (IsActive()) Guarded(onUpdate);
    if (!IsActive() || loopsDone != loops) return;

    finished = true;
    Guarded(onComplete);
    if (!inSequence) Kill();
}

float TweenState::Progress(double position) const {
    return length > 0 ? Eased(ease, static_cast<float>(position / length)) : 1;
}

void TweenState::PlayLoopTo(double position) {
    if (RunsBackwards(loopsDone)) return ShowSilently(length - position);
    const float progress = Progress(position);
    // A tween that cannot show itself would log the same line every frame.
    if (apply && !Guarded([&] { apply(progress); })) Kill();
    for (size_t i = 0; i < parts.size() && IsActive(); ++i)
        parts[i].tween->AdvanceTo(progress * length - parts[i].start);
}

void TweenState::ShowSilently(double position) {
    if (dead || (needsTarget && !target)) return;
    const float progress = Progress(position);
    if (apply) Guarded([&] { apply(progress); });

    // Last to first, so that of two parts on one value the earlier has the last word, unless its time is over.
    for (const Part& part : std::views::reverse(parts)) {
        TweenState& tween = *part.tween;
        const double time = progress * length - part.start - tween.delay;
        if (time > tween.Duration() + TimeTolerance || tween.length == 0) continue;
        const int loop = static_cast<int>(std::clamp(time / tween.length, 0.0, tween.loops - 1.0));
        const double inLoop = time - loop * tween.length;
        tween.ShowSilently(tween.RunsBackwards(loop) ? tween.length - inLoop : inLoop);
    }
}

void TweenState::RearmParts() {
    if (parts.empty()) return;
    ShowSilently(0);
    for (const Part& part : parts) {
        part.tween->RearmParts();
        part.tween->loopsDone = 0;
        part.tween->finished = false;
    }
}

}  // namespace keepsake
